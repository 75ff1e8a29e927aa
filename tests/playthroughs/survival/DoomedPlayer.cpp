/*
 * Plays one life of a player in a process that ends by SIGKILL, and writes to the diary what an
 * audit will need afterwards. Each move first notes the gems that the next tap might earn, then
 * may upset the network, taps, waits and notes what came of it. That order is what makes a kill at
 * any point accountable: the last entry tells which gems may or may not have reached the save.
 */
#include "playthroughs/survival/DoomedPlayer.h"

#include "content/model/ContentGraph.h"
#include "engine/data/AssetLoading.h"
#include "engine/net/Http.h"
#include "monetisation/rewards/RewardAdsController.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "playthroughs/survival/Belongings.h"
#include "playthroughs/survival/SeededRun.h"
#include "sandbox/servers/LocalServices.h"
#include "support/FullDisk.h"

#include <csignal>

namespace dusk {
namespace {

constexpr float ChanceToDieAtLaunch = 0.15f;
constexpr int MostSafeMoves = 100;
constexpr int MostDoomedMoves = 30;
constexpr int MostDoomedWrites = 16;
constexpr float PauseSeconds = 0.4f;

// Tried from the top, each with its own probability, so an earlier entry takes chances away from
// the later ones.
const std::vector<Whim> Spending = {{"Buy", 0.8f},
                                    {"PaidAnswer1", 0.6f},
                                    {"PaidAnswer2", 0.6f},
                                    {"PaidAnswer3", 0.6f},
                                    {"BuyItem", 0.6f},
                                    {"NextItem", 0.6f},
                                    {"Gems1", 0.4f},
                                    {"Keys3", 0.3f},
                                    {"WatchVideo", 0.3f},
                                    {"GemCounter", 0.05f},
                                    {"OpenWardrobe", 0.02f},
                                    {"ToMainMenu"},
                                    {"OpenQuickMenu", 0.02f},
                                    // A story that was reset would pay its chapters' rewards again.
                                    {"CancelReset"}};

} // namespace

void DoomedPlayer::PlayUntilKilled() {
    // Errors logged by the game go into the diary, as the log of this process dies with it. The
    // subscription must last until the kill.
    const Log::Subscription listening = Log::Listen([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            Note({.Error = std::string(text)});
        }
    });
    // No safe moves means that the kill is armed before the launch itself. With 40 safe moves and
    // 12 more, it is armed before move 40 and strikes at one of the next 16 writes; if too few
    // writes come, the life ends after 52 moves.
    const int safeMoves = _dice.Chance(ChanceToDieAtLaunch) ? 0 : _dice.Range(1, MostSafeMoves);
    const int moves = safeMoves + _dice.Range(1, MostDoomedMoves);
    try {
        for (int move = 0; move < moves; ++move) {
            if (move == safeMoves) {
                KillAtWrite(_game.Program.DataFolder, _dice.Range(1, MostDoomedWrites + 1));
            }
            move == 0 ? _game.Launch() : Move();
        }
    } catch (const std::exception& failure) {
        // An exception is noted and not passed on, since the parent process expects death by
        // SIGKILL and nothing else.
        Note({.Error = failure.what()});
    }
    raise(SIGKILL);
    // The signal cannot be caught, so this is not reached; it lets the compiler see that the
    // function does not return.
    std::abort();
}

void DoomedPlayer::Move() {
    // Both amounts must be read before the tap, because afterwards the notice or the chapter they
    // come from may be gone.
    const int video = VideoAtStake();
    const int ending = EndingAtStake();
    Note({.AtStake = video + ending});

    UpsetNetwork();
    const bool tookVideo = _patient.Tap(Whims()) == "TakeVideoReward";
    if (tookVideo) {
        // From here the video's gems are certain, so the entries that follow put only the ending
        // at stake.
        Note({.Granted = video});
    }
    _game.Wait(PauseSeconds);
    NotePositions(ending);
    // Written after every move, even with nothing granted, because its zero AtStake replaces the
    // stake of the entries before it.
    Note({.Granted = _game.IsShown("EndOfChapter") ? ending : 0});
}

void DoomedPlayer::UpsetNetwork() {
    // A start-up login that fails for good leaves the player in the local save, which is another ledger's business.
    if (DataBaseProxy::Instance().Backend() && _dice.Chance(0.08f)) {
        const bool lags = _dice.Chance(0.35f);
        const bool isDown = _dice.Chance(0.2f);
        Trace(fmt::format("lag {}, save service down {}", lags, isDown));
        // Both settings are drawn anew, so trouble lasts until a later draw ends it.
        Http().HoldAnswers(lags);
        Service<LocalServices>().Down.SaveService = isDown;
    }
}

std::vector<Whim> DoomedPlayer::Whims() const {
    std::vector<Whim> whims = Spending;
    if (_account.NetworkButton.empty() || IsSignedIn()) {
        // Not before signing in, as a new account is given the subscription's gifts anew.
        whims.push_back({"Subscribe", 0.15f});
    } else if (_account.IsWantedNow) {
        // Replaces the spending whims, so that the player heads for the account first.
        whims = PatientPlayer::WayToSignIn(_account.NetworkButton);
    }
    return whims;
}

int DoomedPlayer::VideoAtStake() const {
    return _game.IsShown("TakeVideoReward")
               ? RewardAdsController::RewardPerVideo(*FindAsset<DesignConfig>("DesignConfig"))
               : 0;
}

int DoomedPlayer::EndingAtStake() const {
    // Once the end screen shows, the reward has been noted as granted and must not be at stake
    // again.
    if (!IsInStory() || _game.IsShown("EndOfChapter")) {
        return 0;
    }
    const std::string storyId = DataHandler::RuntimeStoryId();
    const Ref<Chapter> chapter = GraphOf(storyId).FindChapter(DataHandler::GetSave(storyId).CurrentChapter);
    // Only the last chapter counts here: the rewards of earlier ones can be worked out from the
    // saved position, while finishing the book moves it no further.
    return chapter->IsLast ? chapter->EndChapter_amount : 0;
}

void DoomedPlayer::NotePositions(int atStake) {
    if (!DataBaseProxy::Instance().Backend()) {
        return;
    }
    for (const auto& [storyId, position] : Belongings::Now().Positions) {
        // Stores the new position and compares the old one in one step. A story seen for the first
        // time is compared with an empty position, so one already under way is noted at once.
        if (std::exchange(_positions[storyId], position) != position) {
            Note({.StoryId = storyId, .Position = position, .AtStake = atStake});
        }
    }
}

void DoomedPlayer::Note(DiaryEntry entry) const {
    entry.Seconds = std::chrono::duration<double>(_game.Clock->Now() - _launched).count();
    _diary.Write(entry);
}

} // namespace dusk
