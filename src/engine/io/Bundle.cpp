#include "engine/io/Bundle.h"

#include "engine/io/Files.h"
#include "engine/io/ZipSource.h"

namespace dusk {
namespace {

std::shared_ptr<AssetSource> ReadArchive(const std::filesystem::path& file) {
    try {
        if (std::filesystem::file_size(file) > ZipSource::MaxBytes) {
            throw DataError("the file is too large");
        }
        return std::make_shared<ZipSource>(ReadFile(file));
    } catch (const std::runtime_error& failure) {
        throw DataError("Cannot open the bundle " + file.native() + ": " + failure.what());
    }
}

} // namespace

Bundle Bundle::Open(const std::filesystem::path& file) {
    Bundle bundle;
    bundle._contents = std::make_shared<Contents>(ReadArchive(file));
    std::erase_if(*_opened, [](const auto& contents) { return contents.expired(); });
    _opened->push_back(bundle._contents);
    return bundle;
}

void Bundle::CloseAll() {
    for (const auto& opened : std::exchange(*_opened, {})) {
        if (const auto contents = opened.lock()) {
            contents->reset();
        }
    }
}

void Bundle::Close() {
    if (_contents) {
        _contents->reset();
    }
}

} // namespace dusk
