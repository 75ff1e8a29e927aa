/*
 * Moves whole byte arrays between a store and its file, and leaves the atomic replacement to
 * WriteFileAtomically.
 */
#include "framework/extras/store/FileInterface.h"

#include "engine/io/Files.h"

namespace dusk {

void DotNetReadFileInterface::WriteBytes(const std::filesystem::path& filePath, const Bytes& bytes) {
    WriteFileAtomically(filePath, bytes);
}

Bytes DotNetReadFileInterface::ReadBytes(const std::filesystem::path& filePath) {
    return std::filesystem::exists(filePath) ? ReadFile(filePath) : Bytes();
}

} // namespace dusk
