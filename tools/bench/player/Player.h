#pragma once

#include "app/WindowHost.h"

#include <functional>
#include <string_view>

namespace dusk {

/// Plays the game in its real window host, through real taps, and times each frame. Whatever cannot be done throws.
class Player {
public:
    enum class Pace {
        /// The game's own.
        Real,
        /// Long frames without a pause, drawn only by `Draw`.
        Hurried,
    };

    explicit Player(const GameArguments& arguments) : _host(arguments) {}

    void SetPace(Pace pace) { _pace = pace; }

    void Step();
    void Wait(float seconds);
    void Until(const std::function<bool()>& condition, std::string_view what);
    void UntilScene(std::string_view name);
    /// Draws the last frame, unless the window shows it already or its pictures are still being decoded.
    void Draw();

    static bool IsShown(std::string_view object);
    /// Queues a tap for the next frame. False when no such button can be pressed.
    static bool TryTap(std::string_view button);
    static void TapScreen();
    void TapWhenReady(std::string_view button);

    /// The main thread's work in the last frame without its GL calls, in milliseconds on the wall clock.
    double LastWork() const { return _lastWork; }
    int FramesDrawn() const { return _framesDrawn; }

private:
    WindowHost _host;
    Pace _pace = Pace::Real;
    double _lastWork = 0;
    int _framesDrawn = 0;
};

} // namespace dusk
