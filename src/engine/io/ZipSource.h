#pragma once

#include "engine/data/AssetSource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct zip;

namespace dusk {

/// The files of a zip archive held in memory. An entry is unpacked, and its checksum verified, when it is read.
class ZipSource final : public AssetSource {
public:
    /// The most that an archive may take, packed or unpacked.
    static constexpr std::uint64_t MaxBytes = std::uint64_t{256} << 20;
    static constexpr std::int64_t MaxEntries = 4096;

    /// Throws `DataError` for a broken archive, an entry whose name leaves it, and sizes beyond the limits.
    explicit ZipSource(Bytes archive);

    bool Contains(const std::string& file) const override { return _entries.contains(file); }
    Bytes Read(const std::string& file) const override;

private:
    struct Entry {
        std::uint64_t Index;
        std::uint64_t Size;
    };

    void ListEntries();

    Bytes _bytes;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::map<std::string, Entry> _entries;
    mutable std::mutex _reading;
};

} // namespace dusk
