/*
 * Plays the game through its visible buttons, without knowing which screen it is on. Tap() lists
 * the buttons that can be pressed, lets Choose() pick one by whim or by a fixed ranking, and taps
 * it; PlayUntil() repeats this until a condition holds, and Read() and SignIn() are built on that.
 * The ranking keeps the player moving through notices, menus and stories, while whims steer
 * towards a goal.
 */
#include "playthroughs/survival/PatientPlayer.h"

#include "content/StoryIds.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycast.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "playthroughs/survival/SeededRun.h"

namespace dusk {
namespace {

constexpr float PauseSeconds = 0.4f;
constexpr int MaxTaps = 600;

/// How the names of the buttons that lead on begin, the most pressing first.
constexpr std::string_view WaysOn[] = {"QuitGame", "AcceptUpdate", "DownloadAgain", "Retry",       "DeclineLogin",
                                       "Accept",   "Later",        "Take",          "WatchAdvert", "ConfirmReset",
                                       "Cancel",   "Close",        "NextChapter",   "ChooseLook",  "Story",
                                       "Answer",   "Play",         "Unlock",        "Restart",     "Tab"};

} // namespace

std::string PatientPlayer::Tap(const std::vector<Whim>& whims) {
    const std::vector<Button*> buttons = PressableButtons();
    std::vector<std::string> names;
    for (const Button* button : buttons) {
        // Names keep the order of the buttons, so an index found in one list serves for the other.
        names.push_back(button->GetObject().Name());
    }

    std::string chosen = Choose(names, whims);
    if (!chosen.empty()) {
        Trace("tap " + chosen);
        _game.TapAt(FindTapPoint(buttons[std::ranges::find(names, chosen) - names.begin()]->GetObject()).value());
    } else if (_game.IsShown("TapHint")) {
        Trace("tap-screen");
        _game.TapScreen();
    }
    // Some buttons close the game; launching again at once lets the caller's loop carry on.
    if (App().QuitRequested) {
        _game.Launch();
    }
    return chosen;
}

// Each whim whose button is shown rolls in turn. With Buy at 0.8 and PaidAnswer1 at 0.6 both on
// screen, Buy is chosen 80% of the time and PaidAnswer1 12%; the remaining 8% falls to the
// ranking.
std::string PatientPlayer::Choose(const std::vector<std::string>& buttons, const std::vector<Whim>& whims) {
    for (const Whim& whim : whims) {
        if (std::ranges::count(buttons, whim.Button) > 0 && _dice.Chance(whim.Probability)) {
            return std::string(whim.Button);
        }
    }
    for (const std::string_view way : WaysOn) {
        std::vector<std::string> fitting = buttons;
        // Matches by prefix, so "Answer" covers every answer on screen, and the dice choose among
        // them. A longer name must rank before its own prefix to get priority, as "AcceptUpdate"
        // does before "Accept".
        std::erase_if(fitting, [&](const std::string& name) { return !name.starts_with(way); });
        if (!fitting.empty()) {
            return _dice.Pick(fitting);
        }
    }
    return {};
}

void PatientPlayer::PlayUntil(const std::function<bool()>& isReached, std::string_view goal,
                              const std::vector<Whim>& whims) {
    // The condition is tested before the first tap, so a goal already reached costs nothing. After
    // 600 taps without success it throws, so a dead end cannot hang the run.
    for (int taps = 0; !isReached(); ++taps) {
        if (taps == MaxTaps) {
            throw std::runtime_error(fmt::format("found no way to {}", goal));
        }
        Tap(whims);
        _game.Wait(PauseSeconds);
    }
}

void PatientPlayer::Read(int lines, const std::vector<Whim>& whims) {
    // Shared by all the lines, so each move is measured from the position seen at the last check.
    std::optional<ProgressData> before;
    const auto hasMoved = [&] {
        const auto now =
            IsInStory() ? std::optional(DataHandler::GetSave(DataHandler::RuntimeStoryId())) : std::nullopt;
        const auto earlier = std::exchange(before, now);
        // Both readings must come from inside a story, so entering or leaving one does not count
        // as a line.
        return now && earlier && now != earlier;
    };
    for (int line = 0; line < lines; ++line) {
        PlayUntil(hasMoved, "the next line", whims);
    }
}

void PatientPlayer::SignIn(std::string_view networkButton) {
    PlayUntil(IsSignedIn, "an account", WayToSignIn(networkButton));
}

std::vector<Whim> PatientPlayer::WayToSignIn(std::string_view networkButton) {
    // Listed from the last step back to the first, so that the button nearest the goal is tried
    // before those that only lead towards it.
    return {{"Ada"}, {networkButton}, {"OpenSettings"}, {"OpenQuickMenu"}};
}

bool IsInStory() {
    // Scenes before the first story give a negative number, which the first test rejects;
    // `cmp_less` then compares it with the unsigned size without conversion trouble.
    const int story = Scenes().Active().Index - SceneIndex::FirstStory;
    return story >= 0 && std::cmp_less(story, StoryIds.size());
}

bool IsSignedIn() {
    // The cast gives null both when there is no backend yet and when the backend is not a cloud
    // one.
    return std::dynamic_pointer_cast<ICloudBackend>(DataBaseProxy::Instance().Backend()) != nullptr;
}

} // namespace dusk
