#include "app/LaunchNotice.h"

#include "app/CommandLine.h"
#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "support/EngineFixture.h"
#include "support/FullDisk.h"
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
TEST_F(LaunchNotice, ASaveThatCannotBeOpenedIsToldInABoxOnStandardErrorAndInTheLog) {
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
        {"a folder", PutAFolderInItsPlace, "C", {"is not a saved game but, say, a folder.\nMove it elsewhere"}},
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
        std::vector<std::string> shown;
        CLI::App program("", "duskmirror");
        std::string name = "duskmirror";
        std::array<char*, 1> arguments{name.data()};
        testing::internal::CaptureStderr();
        const int result = [&] {
            const std::shared_ptr<void> blocked = unopenable.Block(save);
            return RunProgram(program, static_cast<int>(arguments.size()), arguments.data(), [&] {
                TellingWhyTheSaveCannotOpen(
                    Data.Path(), [&] { Restart(); }, [&](const std::string& text) { shown.push_back(text); });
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
        EXPECT_THAT(shown[0], HasSubstr("\n" + save.string() + "\n"));
        for (const std::string& told : unopenable.Told) {
            EXPECT_THAT(shown[0], HasSubstr(told));
        }
        EXPECT_THAT(shown[0], Not(HasSubstr(line.substr(reason.size()))));
        EXPECT_EQ(ReadFile(save), before);
    }

    Restart();
    EXPECT_EQ(Prefs().GetInt("gems"), 5);
}

} // namespace
} // namespace dusk
