/*
 * Keeps linked programs as files, each named by a hash of the renderer, the GL version and the
 * source, so that another driver or a changed shader looks for another file. Store fetches the
 * binary from GL at once and leaves the writing to a task; Load checks the digest before the
 * driver sees a byte.
 */
#include "engine/graphics/gl/ProgramCache.h"

#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/TaskPool.h"
#include "engine/host/Application.h"
#include "engine/io/Files.h"

#include <cstring>

namespace dusk {
namespace {

namespace fs = std::filesystem;

/// A file is the digest of its contents, which are the binary's format and the binary. Not every driver survives a
/// damaged one.
constexpr std::size_t DigestSize = 32;

std::string_view DriverText(GLenum name) {
    return reinterpret_cast<const char*>(glGetString(name));
}

} // namespace

ProgramCache::ProgramCache(std::string_view source)
    : _file(App().ShaderCacheFolder() /
            ToHex(Sha256(fmt::format("{} {} {}", DriverText(GL_RENDERER), DriverText(GL_VERSION), source)))) {}

bool ProgramCache::Load(GLuint program) const {
    Bytes entry;
    try {
        entry = ReadFile(_file);
    } catch (const fs::filesystem_error&) {
        return false;
    }
    GLenum format = 0;
    constexpr std::size_t BinaryStart = DigestSize + sizeof format;
    // The length is checked first, as the digest and the format are read from fixed places: 32
    // bytes, then 4, then the binary.
    if (entry.size() < BinaryStart || !entry.starts_with(Sha256(std::string_view(entry).substr(DigestSize)))) {
        return false;
    }
    std::memcpy(&format, &entry[DigestSize], sizeof format);
    glProgramBinary(program, format, &entry[BinaryStart], static_cast<GLsizei>(entry.size() - BinaryStart));
    GLint isLinked = GL_FALSE;
    // The driver may refuse the binary, for which only the link status tells. The caller can then
    // still compile into the same program.
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked != GL_FALSE;
}

void ProgramCache::Store(GLuint program) const {
    GLint size = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &size);
    if (size == 0) {
        return;
    }
    GLenum format = 0;
    Bytes contents(sizeof format + static_cast<std::size_t>(size), '\0');
    glGetProgramBinary(program, size, nullptr, &format, &contents[sizeof format]);
    std::memcpy(contents.data(), &format, sizeof format);

    // The task has its own path and contents, because the cache object may be gone by the time it
    // runs.
    Tasks().Run([file = _file, contents = std::move(contents)] {
        try {
            fs::create_directories(file.parent_path());
            WriteFileAtomically(file, Sha256(contents) + contents);
        } catch (const fs::filesystem_error& failure) {
            Log::Message("A compiled shader is not kept: {}", PeerText(failure.what()));
        }
    });
}

} // namespace dusk
