/*
 * Runs the built programs as child processes and judges them by what they print and how they end.
 * Help must succeed, bad input must fail with a single line, and the game must exit with success
 * when a signal stops it. The first two tests work in a temporary folder of their own, the last on
 * the data folder of a game played just before.
 */
#include "engine/io/DataFolderLock.h"
#include "engine/io/Files.h"
#include "framework/SceneIndex.h"
#include "support/ChildProgram.h"
#include "support/GameFixture.h"
#include "support/ScopedVariable.h"
#include "support/StoryReader.h"

#include <sys/wait.h>

#include <csignal>

namespace dusk {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Programs : public testing::Test {
protected:
    TempFolder Desk;
    // Declared after Desk, from which it is made: members are initialised in the order of their
    // declaration.
    const std::string Data = Desk / "data";
};

TEST_F(Programs, EachExplainsItself) {
    for (const char* name : {"duskmirror", "duskmirror-drive", "duskmirror-pack", "duskmirror-services"}) {
        ChildProgram program(name, {"--help"});
        EXPECT_THAT(program.ReadToEnd(), HasSubstr(std::string("Usage: ") + name));
        EXPECT_EQ(program.Finish(), 0) << name;
    }
}

TEST_F(Programs, BadInputIsOneClearLineAndAFailure) {
    const std::string missing = Desk / "missing";
    const std::string broken = Desk / "broken";
    const std::string taken = Desk / "taken";
    // One file serves three cases: settings that are not valid JSON, a file where the data folder
    // should be, and a script whose first command is {.
    WriteFileAtomically(broken, "{");
    // Held until the test ends, so a program given this as its data folder finds it in use.
    const DataFolderLock otherGame(taken);
    // The children inherit these. With x11 and no display named, a window cannot open wherever the
    // test runs.
    const ScopedVariable videoDriver("SDL_VIDEODRIVER", "x11");
    const ScopedVariable display("DISPLAY", "");

    const std::tuple<std::string, std::vector<std::string>, std::string> cases[] = {
        {"duskmirror", {"--fullscreen"}, "--fullscreen"},
        {"duskmirror", {"--data-dir", Data}, "no display"},
        {"duskmirror", {"--data-dir", Data, "--settings", missing}, missing + ": No such file"},
        {"duskmirror", {"--data-dir", Data, "--settings", broken}, broken + ": not valid JSON"},
        {"duskmirror-drive", {"--data-dir", broken, "-"}, "Cannot write to the data folder " + broken},
        {"duskmirror-drive", {"--data-dir", taken, "-"}, "already running on the data folder " + taken},
        {"duskmirror-drive", {"--data-dir", Data}, "script is required"},
        {"duskmirror-drive", {"--data-dir", Data, missing}, "cannot read " + missing},
        {"duskmirror-drive", {"--data-dir", Data, taken}, "cannot read " + taken},
        {"duskmirror-drive", {"--data-dir", Data, broken}, "line 1: {: there is no such command"},
        {"duskmirror-pack", {}, "--out is required"},
        {"duskmirror-pack", {"--out", Data, "--assets", taken}, "there is no " + taken + "/scenes"},
        {"duskmirror-pack", {"--out", Data, "--assets", DUSKMIRROR_SOURCE_DIR "/assets", "--fonts", missing}, missing},
        {"duskmirror-services", {"--data-dir", Data, "--port", "65536"}, "--port"},
        {"duskmirror-services", {"--data-dir", broken}, "Cannot write to the data folder " + broken},
        {"duskmirror-services", {"--data-dir", taken}, "already running"},
        {"duskmirror-services", {"--data-dir", Data, "--settings", missing + "/file"}, "No such file"},
    };
    for (const auto& [name, arguments, reason] : cases) {
        SCOPED_TRACE(name + " " + testing::PrintToString(arguments));
        ChildProgram program(name, arguments, ChildProgram::Heard::Errors);
        const std::string said = program.ReadToEnd();
        EXPECT_THAT(said, AllOf(StartsWith(name + ": "), HasSubstr(reason)));
        // Counts line breaks, so usage help or a second message after the reason would fail.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        // Finish gives a raw wait status: exit code 1 without a signal is 1 * 256 + 0 = 256, so a
        // crash does not pass for a refusal.
        EXPECT_EQ(program.Finish(), W_EXITCODE(EXIT_FAILURE, 0));
    }
}

using WindowedGame = GameFixture;

TEST_F(WindowedGame, PlaysOnWithoutASoundDeviceAndQuitsCleanlyOnASignal) {
    // A returning player comes to the main menu, which has music.
    StoryReader reader(*this);
    reader.BeginAsNewPlayer();
    reader.ReadLines(2);
    Launch();
    UntilScene(SceneName::MainMenu);
    // The game here must let go of the data folder before a child opens it, as a folder in use is
    // refused.
    Quit();

    const ScopedVariable videoDriver("SDL_VIDEODRIVER", "offscreen");
    const ScopedVariable audioDriver("SDL_AUDIODRIVER", "none");
    // The GL driver loses memory when the window unloads it.
    const ScopedVariable leaks("LSAN_OPTIONS", "detect_leaks=0");
    for (const int signal : {SIGTERM, SIGHUP}) {
        ChildProgram game("duskmirror", {"--data-dir", Data.Path()}, ChildProgram::Heard::Errors);
        // Reading up to this line makes sure the game has got as far as its sound before the
        // signal is sent.
        while (game.ReadLine().find("Playing without sound") == std::string::npos) {
        }
        EXPECT_EQ(game.Stop(signal), 0) << "signal " << signal;
    }
}

} // namespace
} // namespace dusk
