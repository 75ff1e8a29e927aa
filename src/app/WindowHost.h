#pragma once

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"

#include <chrono>
#include <optional>

namespace dusk {

/// The game as a player gets it: in a window, on this machine's clock, with sound.
class WindowHost {
public:
    explicit WindowHost(const GameArguments& arguments);
    /// The notice of a game that cannot start, in the game's own window and look, until the player closes it. Throws,
    /// with one clear line, when no window can be opened.
    WindowHost(const std::filesystem::path& dataFolder, const LaunchNoticeTexts& notice);

    /// Plays until the player or the game quits.
    void Run();

    // The steps of a frame, apart for whoever measures them.

    /// Waits until the next frame is due, and gives the game time that it covers.
    float WaitForFrame();
    /// Everything but GL: input, the game's frame and the plan of its picture.
    void Play(float seconds);
    /// False when the window keeps its picture.
    bool Draw() { return _renderer.DrawIfChanged(NextFrameDue()); }

    bool IsWorking() const { return _game->IsWorking(); }

private:
    using Clock = std::chrono::steady_clock;

    /// Opens the window while `start` makes the game.
    void Open(const Action& start);
    Clock::time_point NextFrameDue() const;

    /// These two are made out of order, to overlap, but end in it: the renderer first, the game last.
    std::optional<Game> _game;
    std::optional<Window> _window;
    Renderer _renderer;
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _frameDue;
};

} // namespace dusk
