/*
 * Lists the files below a folder by relative path, and brings a folder in line with a set of files
 * held in memory. `MirrorToFolder` compares the set with such a listing, so files that are already
 * right are not written again.
 */
#include "pack/support/FileSet.h"

#include "engine/io/Files.h"

#include <vector>

namespace dusk {
namespace {

namespace fs = std::filesystem;

std::map<std::string, fs::path> ListFiles(const fs::path& folder) {
    std::map<std::string, fs::path> files;
    if (fs::is_directory(folder)) {
        // The empty part adds the closing separator to the prefix: for "out" it is "out/", 4 long,
        // and "out/a/b.png" becomes "a/b.png".
        const std::size_t prefix = (folder / "").native().size();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.emplace(entry.path().native().substr(prefix), entry.path());
            }
        }
    }
    return files;
}

} // namespace

std::map<std::string, fs::path> ListSources(const fs::path& folder, const std::string& extension) {
    std::map<std::string, fs::path> sources;
    for (const auto& [name, file] : ListFiles(folder)) {
        if (name.ends_with(extension)) {
            sources.emplace(name.substr(0, name.size() - extension.size()), file);
        }
    }
    return sources;
}

void MirrorToFolder(const FileSet& files, const fs::path& folder) {
    const auto present = ListFiles(folder);
    // Removal comes first, as an old file "a" would block the folder needed for a new "a/b".
    for (const auto& [name, file] : present) {
        if (!files.contains(name)) {
            fs::remove(file);
        }
    }
    for (const auto& [name, contents] : files) {
        const fs::path file = folder / name;
        if (!present.contains(name) || ReadFile(file) != contents) {
            fs::create_directories(file.parent_path());
            WriteFileAtomically(file, contents);
        }
    }
}

} // namespace dusk
