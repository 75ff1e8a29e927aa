/*
 * Binds a program's command line to the game's options and runs the program's body behind one
 * error boundary. The options write into the fields of GameArguments, so that object must outlive
 * the parse, and its settings can be read only once RunProgram has parsed.
 */
#include "app/CommandLine.h"

#include "app/SettingsFile.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace dusk {
namespace {

std::filesystem::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME counts as unset, so the folder then comes from HOME, or from the
    // working directory without one.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute()) {
        return std::filesystem::path(data) / "duskmirror";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/duskmirror";
}

int Refuse(const CLI::App& program, std::string_view reason) {
    fmt::print(stderr, "{}: {}\n", program.get_name(), reason);
    return EXIT_FAILURE;
}

} // namespace

void GameArguments::AddTo(CLI::App& program) {
    DataFolder = DefaultDataFolder();
    program.add_option("--data-dir", DataFolder, "Where progress, downloads and the log are kept")
        ->type_name("DIR")
        ->default_str(DataFolder);
    program.add_option("--settings", SettingsFile, "A JSON file of addresses and keys (default: use local services)")
        ->type_name("FILE");
    program.set_version_flag("--version", "Duskmirror " DUSKMIRROR_VERSION);
}

Deployment GameArguments::ReadSettings() const {
    return SettingsFile.empty() ? Deployment() : ReadSettingsFile(SettingsFile);
}

int RunProgram(CLI::App& program, int argumentCount, char** arguments, const Action& run) {
    try {
        program.parse(argumentCount, arguments);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive here as exceptions, and CLI11 prints their answer. This
        // handler must precede the one for std::exception, which would report them as failures.
        return program.exit(answered);
    } catch (const std::filesystem::filesystem_error& failure) {
        return Refuse(program,
                      fmt::format("cannot use \"{}\": {}", failure.path1().native(), failure.code().message()));
    } catch (const std::exception& failure) {
        return Refuse(program, failure.what());
    }
}

} // namespace dusk
