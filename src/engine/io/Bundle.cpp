#include "engine/io/Bundle.h"

#include "engine/core/TaskPool.h"
#include "engine/io/Files.h"
#include "engine/io/ZipSource.h"
#include "engine/scene/Prefab.h"

#include <future>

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

/// An archive as its file was at one moment. The source shares the template for as long as this holds it.
struct EarlyRead {
    explicit EarlyRead(const std::filesystem::path& file)
        : WrittenAt(std::filesystem::last_write_time(file)), Source(ReadArchive(file)) {
        if (const AssetFile main{Source, Bundle::MainAsset, Prefab::PathOf(Bundle::MainAsset)};
            Source->Contains(main.Path)) {
            Template = LoadAssetFile<Prefab>(main);
        }
    }

    std::filesystem::file_time_type WrittenAt;
    std::shared_ptr<AssetSource> Source;
    std::shared_ptr<Prefab> Template;
};

using EarlyReads = std::map<std::filesystem::path, std::future<std::shared_ptr<EarlyRead>>>;
RunWide<EarlyReads> earlyReads;

/// Null unless the file has been read without fault, and is still the same.
std::shared_ptr<AssetSource> TakeEarlyRead(const std::filesystem::path& file) {
    auto entry = earlyReads->extract(file);
    if (!entry || entry.mapped().wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return nullptr;
    }
    try {
        const std::shared_ptr<EarlyRead> read = entry.mapped().get();
        const bool isCurrent = read->WrittenAt == std::filesystem::last_write_time(file);
        return isCurrent ? std::shared_ptr<AssetSource>(read, read->Source.get()) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

Bundle Bundle::Open(const std::filesystem::path& file) {
    Bundle bundle;
    const Contents early = TakeEarlyRead(file);
    bundle._contents = std::make_shared<Contents>(early ? early : ReadArchive(file));
    std::erase_if(*_opened, [](const auto& contents) { return contents.expired(); });
    _opened->push_back(bundle._contents);
    return bundle;
}

void Bundle::ReadAhead(const std::vector<std::filesystem::path>& files) {
    std::erase_if(*earlyReads, [&](const auto& read) { return std::ranges::count(files, read.first) == 0; });
    TaskPool& pool = Tasks();
    for (const std::filesystem::path& file : files) {
        if (!earlyReads->contains(file)) {
            auto promise = std::make_shared<std::promise<std::shared_ptr<EarlyRead>>>();
            earlyReads->emplace(file, promise->get_future());
            // What the task made is let go of on the main thread only, since it may come to hold objects.
            pool.Run([&pool, promise, file]() mutable {
                std::shared_ptr<EarlyRead> read;
                try {
                    read = std::make_shared<EarlyRead>(file);
                } catch (...) {
                    std::exchange(promise, nullptr)->set_exception(std::current_exception());
                    return;
                }
                std::exchange(promise, nullptr)->set_value(read);
                if (read->Template) {
                    // The objects are made in a coming frame, rather than in the one that opens the file.
                    pool.Post([read = std::move(read)] { read->Template->PrepareCopy(); });
                }
            });
        }
    }
}

void Bundle::CloseAll() {
    earlyReads->clear();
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
