/*
 * Plays the game from a script of commands: the command line gives the data folder, the settings,
 * the seed and the language, and a driver built from them runs each command in turn. Answers go to
 * standard output.
 */
#include "app/CommandLine.h"
#include "drive/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argumentCount, char** arguments) {
    using namespace dusk;

    GameArguments options;
    std::string scriptFile;
    std::string language = "en";
    std::uint64_t seed = 1;
    bool verbose = false;

    CLI::App program("Plays Duskmirror without a window, on a stepped clock, by a script.", "duskmirror-drive");
    options.AddTo(program);
    program.add_option("--language", language, "The system's language, such as ru")->capture_default_str();
    program.add_option("--seed", seed, "The seed of the game's randomness")->capture_default_str();
    program.add_flag("--verbose", verbose, "Print the whole log, not only its errors");
    program.add_option("script", scriptFile, "A file of commands, or - for standard input")->required();
    program.footer(Script::Help());

    return RunProgram(program, argumentCount, arguments, [&] {
        std::ifstream file;
        // Opening alone does not show that a path can be read, so `peek` tries a first read. An
        // empty file only reaches its end there, which is no failure, and runs as a script without
        // commands.
        if (scriptFile != "-" && (file.open(scriptFile), file.peek(), !file)) {
            throw std::runtime_error("cannot read " + scriptFile);
        }
        const Log::Subscription console = Log::ToConsole(verbose ? LogLevel::Message : LogLevel::Error);
        Driver driver(options.DataFolder);
        // These must be set before `Run`, which launches the game first of all.
        driver.Settings = options.ReadSettings();
        driver.Seed = seed;
        driver.Phone->Language = language;
        Script(driver).Run(file.is_open() ? file : std::cin, std::cout);
    });
}
