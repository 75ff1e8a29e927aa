#pragma once

#include <filesystem>

namespace dusk {

struct PackOptions {
    std::filesystem::path Assets;
    /// Gets the folders "resources" and "streaming"; whatever else these two hold is deleted.
    std::filesystem::path Out;
    std::filesystem::path Cache;
    /// Holds PT Serif and PT Sans.
    std::filesystem::path Fonts = "/usr/share/fonts/truetype/paratype";
    std::filesystem::path SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
};

} // namespace dusk
