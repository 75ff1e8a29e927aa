#pragma once

#include "engine/core/RunContext.h"
#include "engine/data/AssetSource.h"

#include <filesystem>
#include <memory>
#include <set>

namespace dusk {

/// The packed files that ship with the game.
class ResourceFolder final : public AssetSource, public std::enable_shared_from_this<ResourceFolder> {
public:
    explicit ResourceFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool Contains(const std::string& file) const override;
    Bytes Read(const std::string& file) const override;

private:
    std::filesystem::path _folder;
};

inline ResourceFolder& Resources() {
    return Service<ResourceFolder>();
}

/// Keeps a loaded asset until the run ends.
void KeepForRun(std::shared_ptr<void> asset);

} // namespace dusk
