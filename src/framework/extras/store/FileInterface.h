#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>

namespace dusk {

/// How a store reaches its file. A failure throws; writes come from the auto-save thread.
class IFileInterface {
public:
    virtual ~IFileInterface() = default;

    virtual void WriteBytes(const std::filesystem::path& filePath, const Bytes& bytes) = 0;
    /// Empty when there is no file.
    virtual Bytes ReadBytes(const std::filesystem::path& filePath) = 0;
};

/// The file system. A write replaces the file atomically.
class DotNetReadFileInterface : public IFileInterface {
public:
    void WriteBytes(const std::filesystem::path& filePath, const Bytes& bytes) override;
    Bytes ReadBytes(const std::filesystem::path& filePath) override;
};

} // namespace dusk
