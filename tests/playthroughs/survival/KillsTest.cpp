#include "framework/SceneIndex.h"
#include "playerdata/DataBaseProxy.h"
#include "playthroughs/survival/DoomedPlayer.h"
#include "playthroughs/survival/Ledger.h"
#include "playthroughs/survival/SeededRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace dusk {
namespace {

namespace fs = std::filesystem;

constexpr int Lives = 5;
/// After this many there is little left to read, and a new player takes over.
constexpr int LivesOfOnePlayer = 40;
/// A player who signs in does so with something to take along.
constexpr int LocalLives = 1;
/// Long enough for a subscription's gift to be announced.
constexpr float QuietSeconds = 1.5f;

class Kills : public SeededRun {
protected:
    void Play(std::string_view networkButton) {
        Ledger ledger;
        for (int life = 0; life < Repeats(Lives) && !HasFailure(); ++life) {
            SCOPED_TRACE(fmt::format("life {}", life));
            Trace(fmt::format("life {}", life));
            const int age = life % LivesOfOnePlayer;
            if (age == 0) {
                fs::remove_all(Data.Path());
                ledger = {};
            }
            const std::vector<DiaryEntry> diary = LiveAndDie({networkButton, age >= LocalLives});
            Clock->Advance(std::chrono::duration<double>(diary.empty() ? 0 : diary.back().Seconds) +
                           std::chrono::seconds(Luck.Range(1, 1200)));
            AuditACopy(ledger, diary);
        }
    }

private:
    /// No game runs in this process meanwhile, so it has no threads to lose in the fork.
    std::vector<DiaryEntry> LiveAndDie(DoomedPlayer::Account account) {
        const TempFolder desk;
        const Diary diary(desk / "diary.jsonl");
        const int seed = Luck.Range(0, std::numeric_limits<int>::max());
        const pid_t child = fork();
        if (child == 0) {
            DoomedPlayer(*this, seed, diary, account).PlayUntilKilled();
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself: " << status;
        return diary.TakeEntries();
    }

    /// A copy, so that the next life too meets the files as the kill left them.
    void AuditACopy(Ledger& ledger, const std::vector<DiaryEntry>& diary) {
        Trace("audit");
        const TempFolder copy;
        if (fs::exists(Data.Path())) {
            fs::copy(Data.Path(), copy.Path(), fs::copy_options::recursive);
        }
        Driver auditor(copy.Path());
        Match(auditor);
        auditor.Launch();
        PatientPlayer(auditor, Luck).PlayUntil([] { return DataBaseProxy::Instance().Backend() != nullptr; }, "a save");
        CollectWhatIsOwed(auditor);
        ledger.Audit(diary);
    }

    static void CollectWhatIsOwed(Driver& game) {
        Scenes().Load(SceneName::MainMenu);
        game.Until([] { return std::ranges::all_of(StoreTransactions(), &TestTransaction::IsConfirmed); },
                   "every purchase to be confirmed");
        game.Wait(QuietSeconds);
        // The notices credit what is still to be taken when their scene ends.
        Scenes().Load(SceneName::MainMenu);
        game.Step();
    }
};

TEST_F(Kills, Local) {
    Play("");
}

TEST_F(Kills, SignedInWithGoogle) {
    Play("SignInGoogle");
}

TEST_F(Kills, SignedInWithFacebook) {
    Play("SignInFacebook");
}

} // namespace
} // namespace dusk
