#include "app/LaunchNotice.h"

#include "app/CommandLine.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "support/EngineFixture.h"
#include "support/FullDisk.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using LaunchNotice = EngineFixture;

// SQLite needs room for its journal before it reads a byte, where a short line of the log still fits.
TEST_F(LaunchNotice, ASaveThatCannotBeOpenedIsToldInABoxOnStandardErrorAndInTheLog) {
    Prefs().SetInt("gems", 5);
    Running.reset();
    const std::filesystem::path save = Data / "preferences.db";
    const Bytes before = ReadFile(save);

    std::vector<std::string> shown;
    CLI::App program("", "duskmirror");
    std::string name = "duskmirror";
    std::array<char*, 1> arguments{name.data()};
    testing::internal::CaptureStderr();
    const int result = [&] {
        const FullDisk full(save);
        return RunProgram(program, static_cast<int>(arguments.size()), arguments.data(), [&] {
            TellingWhyTheSaveCannotOpen(
                Data.Path(), [&] { Restart(); }, [&](const std::string& text) { shown.push_back(text); });
        });
    }();
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(result, EXIT_FAILURE);
    ASSERT_THAT(shown, ElementsAre(StartsWith("Cannot open the saved game " + save.string() + ": ")));
    EXPECT_EQ(said, "duskmirror: " + shown[0] + "\n");
    EXPECT_THAT(ReadFile(Data / "duskmirror.log"), HasSubstr("error " + shown[0] + "\n"));
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(shown[0]));
    EXPECT_EQ(ReadFile(save), before);

    Restart();
    EXPECT_EQ(Prefs().GetInt("gems"), 5);
}

} // namespace
} // namespace dusk
