/*
 * Runs the game in frames of fixed length, without keeping to real time. Waits and taps come down
 * to Step, which advances the calendar clock, plays a frame and gives background work a limited
 * time to finish. A target is either quoted label text or the end of an object's path, and it is
 * looked up anew at each use, since objects can come and go between frames. Phone, clock and
 * settings stay with the driver when a game quits, so the next one starts with them.
 */
#include "drive/Driver.h"

#include "drive/Waiting.h"
#include "engine/core/Action.h"
#include "engine/core/Guid.h"
#include "engine/data/RecordJson.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Raycast.h"

#include <thread>

namespace dusk {
namespace {

constexpr std::chrono::duration<float> FrameTime(Driver::FrameSeconds);
constexpr std::chrono::microseconds WorkPollTime(100);
constexpr Vec2 Background{540, 1150};

// A lone quotation mark both starts and ends with one, so the size check keeps it from passing as
// an empty quoted text.
bool IsQuoted(std::string_view target) {
    return target.size() >= 2 && target.starts_with('"') && target.ends_with('"');
}

/// Labels that say exactly this come before those that only contain it.
std::vector<GameObject*> LabelsSaying(std::string_view text) {
    std::vector<GameObject*> found;
    for (const Label* label : VisibleLabels()) {
        if (label->Text().find(text) != std::string::npos) {
            // For "Play", the labels "Playlist", "Play" and "Play now" come out as "Play",
            // "Playlist", "Play now". Several exact matches end up in reverse order, as each goes
            // to the front.
            found.insert(label->Text() == text ? found.begin() : found.end(), &label->GetObject());
        }
    }
    return found;
}

} // namespace

Driver::Driver(const std::filesystem::path& dataFolder) : Program(DescribeProgram(dataFolder)) {
    Phone->Id = GuidFromName(Program.DataFolder.string());
}

// Defined here because Window is a complete type in this file, which deleting the window needs.
Driver::~Driver() = default;

void Driver::Launch() {
    // Scenes and services are reached globally, so the old game has to be gone before another is
    // built. Without a game this does nothing.
    Quit();
    _game.emplace(EngineOptions{Program, Phone, Clock, Seed}, Settings);
    Step();
}

void Driver::LaunchNotice(LaunchNoticeTexts notice) {
    Quit();
    _game.emplace(EngineOptions{Program, Phone, Clock, Seed}, std::move(notice));
    Step();
}

void Driver::Quit() {
    _game.reset();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so that the game sees the calendar time at which its frame ends.
        Clock->Advance(FrameTime);
        // Throws when no game has been launched, where a plain dereference would be undefined.
        _game.value().Frame(FrameSeconds);
        CallIfSet(AfterFrame);
        GiveWorkItsTime();
    }
}

void Driver::GiveWorkItsTime() const {
    const auto frameEnd = std::chrono::steady_clock::now() + WorkPatience;
    // The limit is real time and not game time. Work that takes longer is not an error; it goes on
    // beside the following frames.
    while (_game->IsWorking() && std::chrono::steady_clock::now() < frameEnd) {
        std::this_thread::sleep_for(WorkPollTime);
    }
}

void Driver::Wait(float seconds) {
    // Rounding keeps a quotient such as 29.9999 at 30 frames, where a cast alone would drop one.
    // Less than half a frame runs none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float patience) {
    // Patience is turned into a number of frames, so a slow machine does not run out of it sooner.
    if (!StepUntil(condition, [this] { Step(); }, std::lround(patience / FrameSeconds))) {
        throw std::runtime_error(fmt::format("waited {} s in vain for {}", patience, what));
    }
}

void Driver::Until(std::string_view target) {
    Until([&] { return IsShown(target); }, target);
}

void Driver::UntilGone(std::string_view target) {
    // This is also true of a target that has not appeared yet.
    Until([&] { return !IsShown(target); }, fmt::format("{} to go", target));
}

void Driver::UntilScene(std::string_view name) {
    Until([&] { return Scenes().Active().Name == name; }, fmt::format("the scene {}", name));
}

std::vector<GameObject*> Driver::Shown(std::string_view target) {
    if (IsQuoted(target)) {
        return LabelsSaying(target.substr(1, target.size() - 2));
    }
    std::vector<GameObject*> found;
    Service<World>().Root().ForEachObject(Search::ActiveOnly, [&](GameObject& object) {
        if (object.PathEndsWith(target)) {
            found.push_back(&object);
        }
    });
    return found;
}

std::optional<Vec2> Driver::TapPoint(std::string_view target) {
    // A match that is covered or out of reach is passed over for a later one. With quoted text an
    // exact label is tried first.
    for (const GameObject* object : Shown(target)) {
        if (const auto point = FindTapPoint(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

Vec2 Driver::Where(std::string_view target) const {
    const auto point = TapPoint(target);
    if (!point) {
        // Searches again only to tell the two failures apart: a target that is there but cannot be
        // pressed, and one that is not there.
        throw std::runtime_error(fmt::format("{} is {}", target, IsShown(target) ? "out of reach" : "not shown"));
    }
    return *point;
}

void Driver::Tap(std::string_view target) {
    TapAt(Where(target));
}

void Driver::TapWhenReady(std::string_view target) {
    Until([&] { return CanTap(target); }, fmt::format("{} to be pressable", target));
    Tap(target);
}

void Driver::TapScreen() {
    TapAt(Background);
}

void Driver::TapAt(Vec2 position) {
    // The tap has to be queued before the step, which plays the frame that receives it.
    Pointer().QueueTap(position);
    Step();
}

void Driver::SetFocus(bool hasFocus) {
    Service<World>().NotifyFocus(hasFocus);
    Step();
}

void Driver::SetPaused(bool isPaused) {
    Service<World>().NotifyPause(isPaused);
    Step();
}

Json Driver::Dump() const {
    Json dump{{"scene", nullptr}, {"texts", Json::array()}, {"buttons", Json::array()}};
    // Without a game there are no scenes to ask. The answer keeps its three keys, with a null
    // scene and two empty lists.
    if (!_game) {
        return dump;
    }
    dump["scene"] = Scenes().Active().Name;
    for (const Label* label : VisibleLabels()) {
        dump["texts"].push_back(label->Text());
    }
    for (const Button* button : PressableButtons()) {
        dump["buttons"].push_back(button->GetObject().Path());
    }
    return dump;
}

void Driver::Shot(const std::filesystem::path& file, PixelSize size) {
    // Made for the first picture and then kept, so a run that takes none never opens a window.
    if (!_window) {
        _window = std::make_unique<Window>(Window::Offscreen{});
    }
    // Only the letterboxed area is saved, without bars, so a size of other proportions than the
    // game's gives a picture smaller than asked for on one side.
    Renderer(*_window).SaveScreenshot(file, PixelSize(Letterbox(size).Size));
}

} // namespace dusk
