#pragma once

#include "engine/graphics/gl/GlObject.h"

#include <filesystem>
#include <string_view>

namespace dusk {

/// A linked program as the driver saves it, in the data folder. Starting the shader compiler takes longer than
/// everything else that a first picture needs, and a launch that finds its programs here never starts it.
class ProgramCache {
public:
    /// The entry for a program of this source on the current driver.
    explicit ProgramCache(std::string_view source);

    /// False when there is no entry, or the driver does not take it.
    bool Load(GLuint program) const;
    /// A task writes the file. One that cannot be written is done without.
    void Store(GLuint program) const;

private:
    std::filesystem::path _file;
};

} // namespace dusk
