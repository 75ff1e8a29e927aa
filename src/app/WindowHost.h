#pragma once

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"

#include <chrono>

namespace dusk {

/// The game as a player gets it: in a window, on this machine's clock, with sound.
class WindowHost {
public:
    explicit WindowHost(const GameArguments& arguments);

    /// Plays until the player or the game quits.
    void Run();

    /// Waits until the next frame is due, then plays and draws it.
    void Frame();
    std::uint64_t FramesDrawn() const { return _renderer.FramesDrawn(); }

private:
    using Clock = std::chrono::steady_clock;

    WindowHost(const std::filesystem::path& dataFolder, const Deployment& settings);

    Game _game;
    Window _window;
    Renderer _renderer;
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = _lastFrame;
};

} // namespace dusk
