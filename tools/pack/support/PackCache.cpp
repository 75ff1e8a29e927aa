/*
 * Stores results in files named by a hash of the input and the recipe, and makes a result only
 * when its file is absent.
 */
#include "pack/support/PackCache.h"

#include "engine/core/Digest.h"
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dusk {
namespace {

/// Only saves work. Entries appear by renaming, so they are whole even where locking fails.
class MakerLock {
public:
    explicit MakerLock(std::string file)
        : _file(std::move(file)), _descriptor(open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, DEFFILEMODE)) {
        flock(_descriptor, LOCK_EX);
    }
    MakerLock(const MakerLock&) = delete;
    MakerLock& operator=(const MakerLock&) = delete;
    ~MakerLock() {
        unlink(_file.c_str());
        close(_descriptor);
    }

private:
    std::string _file;
    int _descriptor;
};

} // namespace

PackCache::PackCache(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

Bytes PackCache::Obtain(std::string_view recipe, std::string_view input, const std::function<Bytes()>& make) const {
    // Hashing the input first gives it a fixed length, so input "ab" with recipe "c" cannot share
    // an entry with "a" and "bc".
    const std::filesystem::path entry = _folder / ToHex(Sha256(Sha256(input).append(recipe)));
    if (!std::filesystem::exists(entry)) {
        const MakerLock lock(entry.string() + ".lock");
        // Whoever waited for the lock looks again, as the holder may have made the entry. If
        // `make` throws, nothing is stored and a later call tries again.
        if (!std::filesystem::exists(entry)) {
            WriteFileAtomically(entry, make());
        }
    }
    return ReadFile(entry);
}

} // namespace dusk
