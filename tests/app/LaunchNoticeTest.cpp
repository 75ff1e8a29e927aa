#include "app/LaunchNotice.h"

#include "app/CommandLine.h"
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/core/PeerText.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"
#include "support/ScopedVariable.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using LaunchNotice = EngineFixture;
using Blocker = std::function<std::shared_ptr<void>(const std::filesystem::path& save)>;

/// Holds the file as another program would, for as long as this lives.
std::shared_ptr<void> HoldTheFile(const std::filesystem::path& save) {
    auto other = std::make_shared<Database>(save);
    other->Execute("PRAGMA locking_mode = EXCLUSIVE");
    other->Execute("BEGIN EXCLUSIVE");
    return other;
}

/// Puts a folder in the file's place, for as long as this lives.
std::shared_ptr<void> PutAFolderInItsPlace(const std::filesystem::path& save) {
    const std::filesystem::path kept = save.native() + ".kept";
    std::filesystem::rename(save, kept);
    std::filesystem::create_directory(save);
    return std::shared_ptr<void>(nullptr, [=](void*) {
        std::filesystem::remove(save);
        std::filesystem::rename(kept, save);
    });
}

struct Unopenable {
    const char* Trouble;
    Blocker Block;
    const char* Locale;
    /// What the player must read, beside the file's path.
    std::vector<std::string> Told;
};

// The player is told in the system's language what keeps the save from opening and what to do about it; the developer
// reads SQLite's own words on standard error and in the log. SQLite needs room for its journal before it reads a byte,
// where a short line of the log still fits.
TEST_F(LaunchNotice, ASaveThatCannotBeOpenedIsToldToThePlayerOnStandardErrorAndInTheLog) {
    const std::vector<Unopenable> cases{
        {"a full disk",
         [](const auto& save) { return std::make_shared<FullDisk>(save); },
         "ru_RU.UTF-8",
         {"Не удалось открыть сохранение:", "На диске не осталось места.\nОсвободите место",
          "Сохранение осталось как было", "в другой папке: duskmirror --data-dir ПАПКА"}},
        {"a full disk",
         [](const auto& save) { return std::make_shared<FullDisk>(save); },
         "en_GB.UTF-8",
         {"Your saved game could not be opened:", "The disk is full.\nFree some space",
          "Your save has been left as it was", "in another folder: duskmirror --data-dir FOLDER"}},
        {"another program", HoldTheFile, "ru_RU.UTF-8", {"Файл занят другой программой.\nЗакройте её"}},
        {"a folder",
         PutAFolderInItsPlace,
         "C",
         {"there is a folder or something else, not a file.\nMove it elsewhere"}},
    };
    Prefs().SetInt("gems", 5);
    Running.reset();
    const std::filesystem::path save = Data / "preferences.db";
    const Bytes before = ReadFile(save);
    const ScopedVariable noLanguage("LANGUAGE", "");
    const ScopedVariable noLocale("LC_ALL", "");
    const ScopedVariable noMessages("LC_MESSAGES", "");

    for (const Unopenable& unopenable : cases) {
        SCOPED_TRACE(fmt::format("{} under {}", unopenable.Trouble, unopenable.Locale));
        const ScopedVariable locale("LANG", unopenable.Locale);
        std::vector<LaunchNoticeTexts> shown;
        CLI::App program("", "duskmirror");
        std::string name = "duskmirror";
        std::array<char*, 1> arguments{name.data()};
        testing::internal::CaptureStderr();
        const int result = [&] {
            const std::shared_ptr<void> blocked = unopenable.Block(save);
            return RunProgram(program, static_cast<int>(arguments.size()), arguments.data(), [&] {
                TellingWhyTheGameCannotStart(
                    Data.Path(), [&] { Restart(); }, [&](const LaunchNoticeTexts& notice) { shown.push_back(notice); });
            });
        }();
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(result, EXIT_FAILURE);
        const std::string reason = "Cannot open the saved game " + save.string() + ": ";
        ASSERT_THAT(said, StartsWith("duskmirror: " + reason));
        ASSERT_TRUE(said.ends_with('\n'));
        const std::string line = said.substr(said.find(reason), said.size() - said.find(reason) - 1);
        EXPECT_THAT(ReadFile(Data / "duskmirror.log"), HasSubstr("error " + line + "\n"));
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(line));

        ASSERT_THAT(shown, SizeIs(1));
        EXPECT_THAT(shown[0].Text, HasSubstr("\n" + save.string() + "\n"));
        for (const std::string& told : unopenable.Told) {
            EXPECT_THAT(shown[0].Text, HasSubstr(told));
        }
        EXPECT_THAT(shown[0].Text, Not(HasSubstr(line.substr(reason.size()))));
        EXPECT_EQ(ReadFile(save), before);
    }

    Restart();
    EXPECT_EQ(Prefs().GetInt("gems"), 5);
}

struct Told {
    const char* Failure;
    std::shared_ptr<std::exception> Thrown;
    const char* Language;
    LaunchNoticeTexts Expected;
    /// What the text must hold beside the expected title and button.
    std::vector<std::string> Text;
};

/// A path as no player should see it shown raw: a byte that is no UTF-8, a line break and what would be a tag.
const std::filesystem::path OddPath = "/saves/bad\xFF\n<i>/preferences.db";
constexpr const char* OddPathShown = R"(/saves/bad\xFF\n<i>/preferences.db)";

// Each failure that keeps the game from starting names its path as it is, then what keeps it from use and the way on,
// in the language of the system: Russian for Russian, English for any other.
TEST(LaunchNoticeTexts, NameThePathTheCauseAndTheWayOnInTheSystemsLanguage) {
    const LaunchNoticeTexts russian{"Игра не запускается", "", "Закрыть"};
    const LaunchNoticeTexts english{"The game cannot start", "", "Close"};
    const std::vector<Told> cases{
        {"a folder in the save's place",
         std::make_shared<SaveUnopenable>(OddPath, FileTrouble::NotAFile, "Is a directory"),
         "ru",
         russian,
         {fmt::format("Не удалось открыть сохранение:\n{}\n\n", OddPathShown), "На месте файла сохранения лежит папка",
          "Сохранение осталось как было"}},
        {"a data folder on a read-only disk",
         std::make_shared<DataFolderRefused>(OddPath.parent_path(), FileTrouble::AccessRefused, "Read-only"),
         "de",
         english,
         {"The game cannot write to its folder:\n/saves/bad\\xFF\\n<i>\n\n", "its disk may only be read",
          "Nothing in the folder has changed"}},
        {"a second game on the folder",
         std::make_shared<DataFolderRefused>("/saves", std::nullopt, "already running"),
         "ru",
         russian,
         {"Игра уже открыта с этой папкой:\n/saves\n\n", "Перейдите в открытое окно игры",
          "Вторую игру можно запустить в другой папке"}},
    };
    const TempFolder data;
    for (const Told& told : cases) {
        SCOPED_TRACE(told.Failure);
        ASSERT_TRUE(IsForThePlayer(*told.Thrown));
        const LaunchNoticeTexts notice = LaunchNoticeFor(*told.Thrown, DescribeProgram(data.Path()), told.Language);
        EXPECT_EQ(notice.Title, told.Expected.Title);
        EXPECT_EQ(notice.Close, told.Expected.Close);
        for (const std::string& part : told.Text) {
            EXPECT_THAT(notice.Text, HasSubstr(part));
        }
    }
    EXPECT_FALSE(IsForThePlayer(std::runtime_error("There is no display to open the game's window on")));
}

// Without the interface texts, the player still learns what the developer does, escaped as the log escapes it.
TEST(LaunchNoticeTexts, AreTheLogsWordsWhenTheInterfaceTextsCannotBeRead) {
    const LogCapture logged;
    const TempFolder data;
    Application program = DescribeProgram(data.Path());
    program.ResourceFolder = data / "no-resources";
    const SaveUnopenable failure(OddPath, FileTrouble::DiskFull, "database or disk is full");

    const LaunchNoticeTexts notice = LaunchNoticeFor(failure, program, "ru");

    EXPECT_EQ(notice.Title, "Duskmirror cannot start");
    EXPECT_EQ(notice.Text, PeerText(failure.what()));
    EXPECT_THAT(notice.Text, HasSubstr(OddPathShown));
    EXPECT_EQ(notice.Close, "OK");
    EXPECT_EQ(logged.Count("The interface texts are unreadable, so the player is told in the log's words"), 1);
}

// The launch's own refusals of the data folder reach the player as a refused save does.
TEST_F(LaunchNotice, ADataFolderThatCannotBeTheGamesIsToldToThePlayer) {
    Running.reset();
    const std::filesystem::path taken = Data / "taken";
    const std::filesystem::path file = Data / "a-file";
    WriteFileAtomically(file, "");
    const DataFolderLock otherGame(taken);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {taken, "The game is already open on this folder:\n" + taken.string() + "\n"},
        {file, "In the folder’s place there is a file or something else, not a folder."},
    };
    const ScopedVariable language("LANGUAGE", "en");
    for (const auto& [folder, told] : cases) {
        SCOPED_TRACE(folder);
        std::vector<LaunchNoticeTexts> shown;
        EXPECT_THROW(
            TellingWhyTheGameCannotStart(
                folder, [&] { RestartIn(folder); }, [&](const LaunchNoticeTexts& notice) { shown.push_back(notice); }),
            DataFolderRefused);
        ASSERT_THAT(shown, SizeIs(1));
        EXPECT_THAT(shown[0].Text, HasSubstr(told));
        EXPECT_THAT(Logged.TakeErrors(), SizeIs(1));
    }
}

// The notice's run needs nothing of the data folder, which another game may hold, and its button ends the run.
TEST(LaunchNoticeRun, ShowsTheTextsWithoutTouchingTheDataFolderAndEndsAtItsButton) {
    const GameSurroundings around;
    const DataFolderLock otherGame(around.Data.Path());
    Driver driver(around.Data.Path());
    driver.LaunchNotice({"The game cannot start", "Your saved game could not be opened:\n/a/b", "Close"});

    EXPECT_TRUE(driver.IsShown("\"The game cannot start\""));
    EXPECT_TRUE(driver.IsShown("\"Your saved game could not be opened:\n/a/b\""));
    // What would be a tag elsewhere is shown as it is.
    const std::vector<Label*> labels = Scenes().FindAll<Label>();
    Label& text = **std::ranges::find_if(labels, [](Label* label) { return label->GetObject().PathEndsWith("Text"); });
    const auto widthOf = [&](std::string shown) {
        text.SetText(std::move(shown));
        return text.PreferredSize(std::numeric_limits<float>::infinity()).x;
    };
    EXPECT_GT(widthOf("<i>a</i>"), 3 * widthOf("a"));
    EXPECT_FALSE(App().QuitRequested);
    driver.Tap("\"Close\"");
    EXPECT_TRUE(App().QuitRequested);
    EXPECT_EQ(FindService<Preferences>(), nullptr);
    driver.Quit();
    EXPECT_FALSE(std::filesystem::exists(around.Data / "preferences.db"));
    EXPECT_FALSE(std::filesystem::exists(around.Data / "duskmirror.log"));
}

} // namespace
} // namespace dusk
