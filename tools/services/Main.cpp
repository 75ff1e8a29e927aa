/*
 * Runs the local services in the foreground: it reads the options, starts the services, writes a
 * settings file for players and then sleeps until SIGINT or SIGTERM. Stopping is just leaving
 * `Serve`, whose locals are destroyed in reverse order.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/SettingsFile.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolderLock.h"
#include "sandbox/servers/LocalServices.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace dusk {
namespace {

constexpr int HighestPort = 65535;

/// Holds back the signals that ask a program to end. Threads inherit this, so it must precede them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A blocked signal stays pending, so one that arrives during startup is not lost: `sigwait`
    // takes it as soon as it is reached.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const LocalServices::Options& options, const std::filesystem::path& settingsFile) {
    const sigset_t stopSignals = BlockStopSignals();
    const Log::Subscription console = Log::ToConsole(LogLevel::Warning);
    if (!std::filesystem::is_directory(options.StreamingFolder)) {
        throw std::runtime_error("there is no content to serve in " + options.StreamingFolder.string());
    }
    // Declared before the services, so the lock is taken before they start and released only after
    // they are gone.
    const DataFolderLock lock(options.Folder);
    const SystemClock clock;
    const LocalServices services(options, clock);

    // The file is for players, and the storage key would let them overwrite the content.
    Deployment forPlayers = services.Settings();
    // `forPlayers` is a copy, and its key must be emptied before the file is written.
    forPlayers.Cdn.AccessKey.clear();
    WriteSettingsFile(settingsFile, forPlayers);
    fmt::print("Serving at {}\nPlay with: duskmirror --settings {}\n", services.Settings().Cdn.ProbeUrl,
               settingsFile.string());
    // Into a pipe or file, stdout is buffered in full, and these lines would stay unseen while the
    // program waits below.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace
} // namespace dusk

int main(int argumentCount, char** arguments) {
    using namespace dusk;

    CLI::App program("Runs Duskmirror's local save service and CDN on this machine, until it is interrupted.",
                     "duskmirror-services");
    LocalServices::Options options;
    std::filesystem::path settingsFile;
    program.add_option("--data-dir", options.Folder, "Where the accounts, the certificate and the secrets are kept")
        ->type_name("DIR")
        ->required();
    program
        .add_option("--settings", settingsFile, "The settings file to write for the games (default: DIR/settings.json)")
        ->type_name("FILE");
    program.add_option("--port", options.Port, "The port on loopback (default: any free one)")
        ->check(CLI::Range(0, HighestPort));
    // The folder is known only once the arguments are parsed, so what depends on it is worked out
    // inside the callback. With `--data-dir d` and no `--settings`, the file becomes
    // `d/settings.json`.
    return RunProgram(program, argumentCount, arguments, [&] {
        options.StreamingFolder = DescribeProgram(options.Folder).StreamingFolder;
        Serve(options, settingsFile.empty() ? options.Folder / "settings.json" : settingsFile);
    });
}
