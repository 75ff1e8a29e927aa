#pragma once

#include "engine/core/Ref.h"
#include "engine/graphics/Screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dusk {

class Picture;

/// The game's window with its OpenGL ES 3 context. Making one needs no engine, and it may outlive several runs.
class Window : public Object {
public:
    struct Offscreen {};
    /// Is told the size that the window will be asked to have.
    using Meanwhile = std::function<void(PixelSize)>;

    /// Opens a resizable window, smaller than `size` if the display is. Throws, with one clear line, when it cannot.
    /// Most of that time goes on loading the GL driver, which another thread does while this one runs `meanwhile`.
    explicit Window(const std::string& title, PixelSize size = DefaultWindowSize, const Meanwhile& meanwhile = nullptr);
    /// A window that nobody sees and that needs no display, for screenshots and measurements.
    /// A process that has made one can open no visible window afterwards.
    explicit Window(Offscreen, PixelSize size = DefaultWindowSize);
    ~Window() override;

    /// A task of the running engine decodes it, and a coming frame sets it.
    void SetIcon(std::shared_ptr<const Picture> icon);

    /// Hands what the player did to the running engine: the pointer, focus, pause and quit. Call it before a frame.
    void PumpEvents();

    PixelSize Pixels() const;
    bool IsMinimised() const;
    /// Whether the system has lost the window's picture since the last call.
    bool TakeDamage();
    /// Shows what has been drawn.
    void Present();

private:
    struct Native;

    /// Nothing for a point in the bars beside the screen, unless it is to be `clamped` onto it.
    std::optional<Vec2> ToScreen(int x, int y, bool clamped) const;
    void OnWindowEvent(int event);

    std::unique_ptr<Native> _native;
    bool _isDamaged = false;
    bool _isMinimised = false;
    bool _hasFocus = true;
};

} // namespace dusk
