#pragma once

#include "app/Game.h"
#include "engine/data/JsonFwd.h"
#include "engine/graphics/Screen.h"
#include "engine/host/ScriptedDevice.h"

#include <functional>
#include <optional>
#include <string_view>

namespace dusk {

class GameObject;
class Window;

/// Plays the real game without a window, on a stepped clock. Whatever cannot be done throws.
///
/// A target is an object's name, the end of its path, or a text in double quotes that a visible label contains.
class Driver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr float DefaultPatience = 60;

    /// The game starts with `Launch`, so that the device and the options can be changed first.
    explicit Driver(const std::filesystem::path& dataFolder);
    ~Driver();

    /// Quits the game if it is running, starts it, and runs the frame that loads the start-up scene.
    void Launch();
    /// The same, for the run that only tells why the game cannot start.
    void LaunchNotice(LaunchNoticeTexts notice);
    void Quit();

    /// Runs frames as fast as it can, but at real pace while a request or a task is in flight.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs frames until the condition holds, for `patience` of game time at most, and then looks on in real time as
    /// `StepUntil` does. Throws if it never held.
    void Until(const std::function<bool()>& condition, std::string_view what = "the condition",
               float patience = DefaultPatience);
    void Until(std::string_view target);
    void UntilGone(std::string_view target);
    void UntilScene(std::string_view name);

    bool IsShown(std::string_view target) const { return !Shown(target).empty(); }
    bool CanTap(std::string_view target) const { return TapPoint(target).has_value(); }
    /// Presses and releases through the real raycast, so a hidden or covered target fails.
    void Tap(std::string_view target);
    /// Waits until the target can be tapped, and taps it.
    void TapWhenReady(std::string_view target);
    /// Taps the picture, above the text and below the top bar.
    void TapScreen();
    void TapAt(Vec2 position);
    /// Where `Tap` would tap.
    Vec2 Where(std::string_view target) const;

    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);

    /// The `scene`, the visible `texts` and the paths of the pressable `buttons`.
    Json Dump() const;
    /// Saves what a window of that size shows between its bars.
    void Shot(const std::filesystem::path& file, PixelSize size = DefaultWindowSize);

    /// The longest that a frame waits for requests and tasks. With plenty, they take no game time at all, and a run is
    /// the same however busy the machine is.
    std::chrono::duration<float> WorkPatience{FrameSeconds};
    /// Runs after each frame, so that a test sees also what is on screen for an instant only.
    std::function<void()> AfterFrame;

    /// What the next launch runs with.
    Application Program;
    Deployment Settings;
    std::uint64_t Seed = 1;
    const std::shared_ptr<ScriptedDevice> Phone = std::make_shared<ScriptedDevice>();
    const std::shared_ptr<SteppedClock> Clock = std::make_shared<SteppedClock>();

private:
    static std::vector<GameObject*> Shown(std::string_view target);
    static std::optional<Vec2> TapPoint(std::string_view target);
    void GiveWorkItsTime() const;

    std::unique_ptr<Window> _window;
    std::optional<Game> _game;
};

} // namespace dusk
