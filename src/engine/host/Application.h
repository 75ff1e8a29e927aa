#pragma once

#include "engine/core/RunContext.h"

#include <filesystem>
#include <string>

namespace dusk {

/// Facts about the running program, and the way to end it.
struct Application {
    std::string Version;
    /// The player's own folder: preferences, download cache and log.
    std::filesystem::path DataFolder;
    /// The packed data that ships with the game.
    std::filesystem::path ResourceFolder;
    /// The shipped copy of the content bundles, which a CDN is filled from.
    std::filesystem::path StreamingFolder;
    bool QuitRequested = false;

    /// The log of the runs on this data folder.
    std::filesystem::path LogFile() const { return DataFolder / "duskmirror.log"; }
    /// The linked shader programs that the driver saved, which the engine keeps in a folder of its own.
    std::filesystem::path ShaderCacheFolder() const { return DataFolder / "shader-cache"; }

    /// Ends the run after this frame.
    void Quit() { QuitRequested = true; }
};

inline Application& App() {
    return Service<Application>();
}

} // namespace dusk
