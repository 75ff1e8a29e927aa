/*
 * Harms a player's data folder, or fills its disk, and checks what the game still has at the next
 * launch. Most tests first make a veteran, whose belongings and folder are kept as the sound
 * state; each round then restores that folder, harms it, launches and compares. All choices come
 * from the seeded dice, so the order in which files and keys are visited matters for repeating a
 * run. Helpers report failures without ending the test, which is why the loops look at
 * HasFailure().
 */
#include "cloud/backend/KestalSaveServiceWeb2.h"
#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "playthroughs/survival/Belongings.h"
#include "playthroughs/survival/PatientPlayer.h"
#include "playthroughs/survival/SeededRun.h"
#include "support/FullDisk.h"

#include <fstream>

namespace dusk {
namespace {

namespace fs = std::filesystem;

constexpr const char* PreferencesFile = "preferences.db";
constexpr const char* CacheFolder = "content";
/// Enough for a chapter's parked reward to be credited.
constexpr float CreditSeconds = 0.2f;

enum class Harm { Emptied, CutShort, Overwritten, Holed, Speckled };
constexpr Harm Harms[] = {Harm::Emptied, Harm::CutShort, Harm::Overwritten, Harm::Holed, Harm::Speckled};

Bytes Harmed(Bytes bytes, Dice& dice) {
    // The upper bound is exclusive, so this is a valid index, but only while there is at least one
    // byte.
    const auto somewhere = [&] { return static_cast<std::size_t>(dice.Range(0, static_cast<int>(bytes.size()))); };
    const auto noise = [&] { return static_cast<char>(dice.Range(0, 256)); };
    // An empty file has no offset to pick, so it must not reach the cases that call `somewhere`.
    const Harm harm = bytes.empty() ? Harm::Emptied : dice.Pick(Harms);
    Trace(fmt::format("harm {}", static_cast<int>(harm)));
    switch (harm) {
    case Harm::Emptied:
        return {};
    case Harm::CutShort:
        // Keeps between none and all but one of the bytes, so something is cut each time.
        return bytes.substr(0, somewhere());
    case Harm::Overwritten:
        std::ranges::generate(bytes, noise);
        break;
    case Harm::Holed:
        // Zeroes up to 512 bytes. The hole stops at the end of the file: in 1000 bytes, one that
        // begins at 800 is 200 long.
        std::ranges::fill(std::span(bytes).subspan(somewhere()) | std::views::take(512), '\0');
        break;
    case Harm::Speckled:
        // No text has this byte. A letter changed for another could not be told from a sound save.
        for (int specks = dice.Range(1, 20); specks > 0; --specks) {
            // The same offset may come up twice, so 19 specks can spoil fewer than 19 bytes.
            bytes[somewhere()] = '\xff';
        }
        break;
    }
    return bytes;
}

/// Asks a copy of a damaged store for each key by itself.
std::map<std::string, std::string> TextsFoundIn(const fs::path& file, const std::vector<std::string>& keys) {
    const TempFolder desk;
    // The store is opened only as a copy, so that looking into it cannot change the file that the
    // game is about to meet.
    fs::copy(file, desk / PreferencesFile);
    std::map<std::string, std::string> found;
    for (const std::string& key : keys) {
        try {
            // Opened anew for each key and inside the try, so a damaged page that stops one query
            // does not hide the keys that can still be read.
            Database store(desk / PreferencesFile);
            // Damage can alter the stored type as well as the content, and only values that are
            // still text count as found.
            Rows row = store.Query("SELECT value FROM preferences WHERE key = ? AND typeof(value) = 'text'", key);
            if (row.Next()) {
                found[key] = row.Text(0);
            }
        } catch (const DatabaseError& failure) {
            Trace(failure.what());
        }
    }
    return found;
}

/// A player with something to lose, whose data folder is harmed again and again, each time from the same sound state.
class Damage : public SeededRun {
protected:
    // Leaves the game closed, with Earned and `_sound` describing the same moment. Call it once,
    // before Restore(), Files() or any comparison with Earned. With an empty button name the
    // player stays signed out.
    void BecomeVeteran(std::string_view networkButton) {
        Launch();
        Patient.Read(2, {{"Story1"}});
        Patient.PlayUntil([] { return Belongings::Now().Money.Gems > 10; }, "a pack",
                          {{"Buy"}, {"Gems1"}, {"GemCounter"}, {"ToMainMenu"}, {"OpenQuickMenu"}});
        // Kept for ExpectNothingLost(), which needs the same button to sign in again.
        if (!(_networkButton = networkButton).empty()) {
            Patient.SignIn(networkButton);
        }
        Patient.Read(3, {{"PaidAnswer3"}});
        SetFocus(false);
        Step(2);
        // Read while the game still runs; the folder is copied only after Quit(), when nothing is
        // writing to it.
        Earned = Belongings::Now();
        Quit();
        fs::copy(Data.Path(), _sound.Path(), fs::copy_options::recursive);
    }

    void Restore() {
        Quit();
        // The whole folder goes first, because copying alone would leave behind files that the
        // last round created.
        fs::remove_all(Data.Path());
        fs::copy(_sound.Path(), Data.Path(), fs::copy_options::recursive);
    }

    void HarmFile(const fs::path& file) {
        Trace("harm " + file.string());
        // The bytes must be read before the stream below opens, as opening it empties the file.
        const Bytes harmed = Harmed(ReadFile(Data / file), Luck);
        std::ofstream(Data / file, std::ios::binary) << harmed;
    }

    void HarmValue(const std::string& key) {
        Trace("harm " + key);
        Database store(Data / PreferencesFile);
        Rows row = store.Query("SELECT value FROM preferences WHERE key = ?", key);
        // This leaves only HarmValue(); the caller goes on and finds the failure through
        // HasFailure().
        ASSERT_TRUE(row.Next()) << key;
        // A value that is changed but still well-formed cannot be told from a sound one.
        static constexpr std::string_view Misfits[] = {"", "null", "[]", "7", "{\"", "\xff\xfe", R"({"LoginType":9})"};
        const std::string text = row.Text(0);
        // Three times in ten the value loses its second half, so 9 bytes become the first 4;
        // otherwise a misfit replaces it.
        store.Execute("UPDATE preferences SET value = ? WHERE key = ?",
                      Luck.Chance(0.3f) ? text.substr(0, text.size() / 2) : std::string(Luck.Pick(Misfits)), key);
    }

    std::vector<std::string> StoredKeys() const {
        std::vector<std::string> keys;
        Database store(Data / PreferencesFile);
        for (Rows rows = store.Query("SELECT key FROM preferences"); rows.Next();) {
            keys.push_back(rows.Text(0));
        }
        return keys;
    }

    /// Sorted, and relative to the data folder.
    std::vector<fs::path> Files(bool areCached) const {
        std::vector<fs::path> files;
        // Walks the sound copy and not the live folder, so the list is the same whatever earlier
        // harm has removed.
        for (const auto& entry : fs::recursive_directory_iterator(_sound.Path())) {
            const fs::path file = entry.path().lexically_relative(_sound.Path());
            // Sorted by the first part of the path: a file under `content` is cached, and
            // `preferences.db` is not.
            if (entry.is_regular_file() && (*file.begin() == CacheFolder) == areCached) {
                files.push_back(file);
            }
        }
        // Directory order is unspecified, and with another order the same seed would harm other
        // files.
        std::ranges::sort(files);
        return files;
    }

    /// Launches, and tells what the player has once they are past the start-up.
    Belongings ComeBack() {
        Launch();
        Patient.PlayUntil([] { return Scenes().Active().Index != SceneIndex::StartUp; }, "the game");
        Wait(CreditSeconds);
        return Belongings::Now();
    }

    /// The harm may cost the player their sign-in, but nothing that signing in again does not bring back.
    void ExpectNothingLost() {
        // Signing in is tried only when something differs and the player had an account. The
        // belongings are then read afresh, so a difference that signing in does not mend still
        // fails.
        if (ComeBack() != Earned && !_networkButton.empty()) {
            Patient.SignIn(_networkButton);
        }
        EXPECT_EQ(Belongings::Now(), Earned);
    }

    void ExpectToReadOn() {
        Patient.Read(1);
        ExpectNoErrorsButTheLogins();
    }

    std::string_view SomeNetwork() { return Luck.Chance(0.5f) ? "SignInGoogle" : "SignInFacebook"; }

    PatientPlayer Patient{*this, Luck};
    Belongings Earned;

private:
    TempFolder _sound;
    std::string_view _networkButton;
};

TEST_F(Damage, ToAnyFileCostsASignedInPlayerNothing) {
    BecomeVeteran(SomeNetwork());
    for (int round = 0; round < Repeats(1); ++round) {
        for (const fs::path& file : Files(/*areCached=*/false)) {
            SCOPED_TRACE(file);
            Restore();
            HarmFile(file);
            ExpectNothingLost();
            ExpectToReadOn();
            // Also catches failures from the helpers above, and stops while the trace still names
            // the file at fault.
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(Damage, ToTheMirrorItsStampOrTheSavedLoginCostsNothing) {
    BecomeVeteran(SomeNetwork());
    for (int round = 0; round < Repeats(1); ++round) {
        // One value at a time is harmed while the rest of the store stays sound.
        for (const char* key : {KestalSaveServiceWeb2::SaveId, SaveKeys::CloudStamp, SaveKeys::SavedLogin}) {
            SCOPED_TRACE(key);
            Restore();
            HarmValue(key);
            ExpectNothingLost();
            ExpectToReadOn();
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(Damage, ToOneLocalValueSparesTheOthers) {
    BecomeVeteran("");
    for (int round = 0; round < Repeats(3) && !HasFailure(); ++round) {
        Restore();
        const std::string key = Luck.Pick(StoredKeys());
        SCOPED_TRACE(key);
        HarmValue(key);
        const Belongings kept = ComeBack();
        // The gems may differ only if their own value was the one harmed.
        EXPECT_TRUE(kept.Money.Gems == Earned.Money.Gems || key == SaveKeys::HardCurrency);
        // Positions are stored under the story ids, so harm to such a key excuses a changed
        // position.
        EXPECT_TRUE(kept.Positions == Earned.Positions || Earned.Positions.contains(key));
        ExpectToReadOn();
    }
}

TEST_F(Damage, ToTheLocalStoreKeepsWhatIsReadableAndSavesAgain) {
    BecomeVeteran("");
    const std::vector<std::string> keys = StoredKeys();
    auto sound = TextsFoundIn(Data / PreferencesFile, keys);
    for (int round = 0; round < Repeats(3) && !HasFailure(); ++round) {
        Restore();
        HarmFile(PreferencesFile);
        // Taken before the launch, since the game may rewrite the store once it runs.
        const auto readable = TextsFoundIn(Data / PreferencesFile, keys);
        Launch();
        for (const auto& [key, text] : readable) {
            // A text that already differs from the sound one was changed by the harm itself, so
            // the game need not return it.
            EXPECT_TRUE(Prefs().GetString(key) == text || sound[key] != text) << key << " was lost";
        }

        Patient.Read(3);
        const Belongings since = Belongings::Now();
        // Saving must work again after the damage: what was read since then has to survive another
        // launch.
        EXPECT_EQ(ComeBack(), since);
        ExpectNoErrorsButTheLogins();
    }
}

TEST_F(Damage, ToCachedBundlesIsRepairedByDownloadingThemAgain) {
    BecomeVeteran("");
    const auto harmSome = [&] {
        for (const fs::path& file : Files(/*areCached=*/true)) {
            // The second round of harm works on the live folder, where a listed file may be gone
            // by now.
            if (Luck.Chance(0.4f) && fs::exists(Data / file)) {
                HarmFile(file);
            }
        }
    };
    for (int round = 0; round < Repeats(2) && !HasFailure(); ++round) {
        Restore();
        harmSome();
        ExpectNothingLost();
        ExpectToReadOn();

        // These have passed their check, so the story meets the damage, says so, and offers the download.
        harmSome();
        Patient.Read(6);
        // Errors are expected while reading damaged bundles, so they are taken out of the log
        // here.
        Logged.TakeErrors();
    }
}

TEST_F(Damage, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    for (int round = 0; round < Repeats(2) && !HasFailure(); ++round) {
        Quit();
        fs::remove_all(Data.Path());
        Launch();
        Patient.Read(1);
        // Even rounds play without an account and odd ones with one, so two rounds cover both.
        if (round % 2 == 1) {
            Patient.SignIn(SomeNetwork());
        }
        {
            // The disk is full only within this block; the checks after it run with room again.
            const FullDisk full(Data.Path());
            for (int taps = Luck.Range(20, 50); taps > 0; --taps) {
                Patient.Tap({{"Buy"}, {"Gems1", 0.5f}, {"PaidAnswer3"}, {"ToMainMenu"}, {"OpenQuickMenu", 0.03f}});
                Wait(0.4f);
            }
            // The last change too meets a save that fails.
            SetPaused(true);
            SetPaused(false);
        }
        // Each() also accepts an empty list, so this forbids other errors but does not demand one.
        EXPECT_THAT(Logged.TakeErrors(), testing::Each(testing::ContainsRegex("disk is full|No space left")));
        Belongings earned = Belongings::Now();
        // The parked reward is credited during the launch in ComeBack(), so it is added to what is
        // expected: 12 gems with a reward of 5 must come back as 17.
        earned.Money.Gems += DataHandler::RewardHardCurrency();
        EXPECT_EQ(ComeBack(), earned);
        ExpectToReadOn();
    }
}

TEST_F(Damage, AFullDiskAtLaunchIsNamedAndHarmsNothing) {
    BecomeVeteran("");
    {
        const FullDisk full(Data.Path());
        // The launch has to fail with a message, and the check after the block shows that the
        // failed start changed nothing.
        EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("Cannot open")));
    }
    ExpectNothingLost();
}

} // namespace
} // namespace dusk
