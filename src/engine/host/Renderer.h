#pragma once

#include "engine/graphics/Bitmap.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace dusk {

class Window;

/// Draws the running engine's world into a window. Make it after both, and destroy it before either.
///
///     window.PumpEvents();
///     engine.Frame(seconds);
///     renderer.DrawIfChanged();
class Renderer {
public:
    explicit Renderer(Window& window);
    /// One whose window is still opening. It can only `PrepareAhead` until it is attached.
    Renderer();
    ~Renderer();

    /// Sets the text and starts decoding the pictures of the first frame, for a window of that size.
    void PrepareAhead(PixelSize window);
    void Attach(Window& window);

    /// Draws and shows a frame, unless it would look like the last one or a picture in it is still being decoded.
    /// It waits for such a picture until the deadline.
    bool DrawIfChanged(std::chrono::steady_clock::time_point deadline = {});

    /// The two halves of `DrawIfChanged`. The first makes no GL call, and tells whether the second has work to do.
    bool Prepare();
    void Draw();

    /// The world as it is now, at any size, once all its pictures have been decoded. The window is left alone.
    Bitmap Capture(PixelSize size = DefaultWindowSize);
    /// Throws when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& file, PixelSize size = DefaultWindowSize);

    std::uint64_t FramesDrawn() const;
    std::uint64_t PicturesDecoded() const;
    /// The memory that decoded pictures take.
    std::size_t TextureBytes() const;

private:
    class Implementation;

    std::unique_ptr<Implementation> _implementation;
};

} // namespace dusk
