#include "app/CommandLine.h"
#include "app/LaunchNotice.h"
#include "app/WindowHost.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {

/// The window takes SIGTERM for a request to quit, which saves the game. Closing the terminal must do no less.
void QuitOnHangUp() {
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN);
    }
}

} // namespace

int main(int argumentCount, char** arguments) {
    using namespace dusk;

    CLI::App program("Duskmirror: seven illustrated stories in which you choose the way.", "duskmirror");
    GameArguments options;
    options.AddTo(program);
    return RunProgram(program, argumentCount, arguments, [&] {
        TellingWhyTheGameCannotStart(
            options.DataFolder,
            [&] {
                const Log::Subscription console = Log::ToConsole(LogLevel::Warning);
                QuitOnHangUp();
                WindowHost(options).Run();
            },
            [&](const LaunchNoticeTexts& notice) { ShowLaunchNotice(options.DataFolder, notice); });
    });
}
