/*
 * Drives the game one frame at a time. The waiting methods loop over Step, which plays a frame,
 * times it, and then either draws it or lets background work finish, depending on the pace. Waits
 * are measured on the game's unscaled clock and not on the wall clock. Taps are only queued here
 * and take effect in a later Step.
 */
#include "bench/player/Player.h"

#include "bench/ProcessFigures.h"
#include "engine/core/GameTime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Raycast.h"

#include <GLES3/gl3.h>

#include <thread>

namespace dusk {
namespace {

// Passed to the game whatever the frame really took: 4 seconds of play are 40 such frames.
constexpr float HurriedFrameSeconds = 0.1f;
constexpr double PatienceSeconds = 60;
constexpr std::chrono::microseconds WorkPollTime(200);

} // namespace

void Player::Step() {
    const float seconds = _pace == Pace::Real ? _host.WaitForFrame() : HurriedFrameSeconds;
    // The clock starts after WaitForFrame, so idling until the frame is due does not count as
    // work.
    const double start = Milliseconds();
    _host.Play(seconds);
    _lastWork = Milliseconds() - start;

    if (_pace == Pace::Real) {
        Draw();
    }
    // Hurried frames leave no real time between them, so background work is waited for here.
    // Otherwise game time would run far ahead of it.
    while (_pace == Pace::Hurried && _host.IsWorking()) {
        std::this_thread::sleep_for(WorkPollTime);
    }
}

void Player::Draw() {
    if (_host.Draw()) {
        // With no display to show it on, GL would put the painting off.
        glFinish();
        ++_framesDrawn;
        // A smaller window has fewer pixels to paint, so its figures could not be compared with
        // others.
        if (Display().Pixels != DefaultWindowSize) {
            throw std::runtime_error("the display has no room for a window of the default size");
        }
    }
}

void Player::Wait(float seconds) {
    for (const double end = Time().UnscaledElapsed() + seconds; Time().UnscaledElapsed() < end;) {
        Step();
    }
}

void Player::Until(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (const double end = Time().UnscaledElapsed() + PatienceSeconds; !condition(); Step()) {
        if (Time().UnscaledElapsed() > end) {
            throw std::runtime_error(fmt::format("waited in vain for {} in {}", what, Scenes().Active().Name));
        }
    }
}

void Player::UntilScene(std::string_view name) {
    Until([&] { return Scenes().Active().Name == name; }, name);
}

bool Player::IsShown(std::string_view object) {
    bool isShown = false;
    Scenes().Root().ForEachObject(Search::ActiveOnly,
                                  [&](const GameObject& shown) { isShown = isShown || shown.PathEndsWith(object); });
    return isShown;
}

bool Player::TryTap(std::string_view button) {
    for (const Button* candidate : Scenes().FindAll<Button>()) {
        const GameObject& object = candidate->GetObject();
        // Several buttons can match the same path ending. One without a tap point is passed over,
        // and the first that has one gets the tap.
        if (const auto point = object.PathEndsWith(button) ? FindTapPoint(object) : std::nullopt) {
            Pointer().QueueTap(*point);
            return true;
        }
    }
    return false;
}

void Player::TapScreen() {
    Pointer().QueueTap(ScreenSize / 2.0f);
}

void Player::TapWhenReady(std::string_view button) {
    Until([&] { return TryTap(button); }, button);
    // TryTap has only queued the tap; without this step the caller would go on before the game had
    // received it.
    Step();
}

} // namespace dusk
