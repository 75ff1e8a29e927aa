/*
 * Plays one named scenario with a new Player and prints its report as JSON. An error logged at any
 * point of the player's life replaces the report with an exception.
 */
#include "bench/player/Player.h"
#include "bench/player/Scenarios.h"
#include "engine/core/Log.h"
#include "engine/data/RecordJson.h"

#include <CLI/CLI.hpp>

int main(int argumentCount, char** arguments) {
    using namespace dusk;

    CLI::App program("The game with a scripted player, as duskmirror-bench launches it. Run it by hand to profile.",
                     "duskmirror-bench-player");
    GameArguments options;
    options.AddTo(program);
    std::string scenario;
    program.add_option("scenario", scenario, "What to play; a new data folder needs first-visit first")
        ->required()
        ->check(CLI::IsMember(Scenarios()));

    return RunProgram(program, argumentCount, arguments, [&] {
        std::string error;
        const Log::Subscription listening = Log::Listen([&error](LogLevel level, std::string_view text) {
            // Only the first error is kept, since later ones find the text already filled.
            if (level == LogLevel::Error && error.empty()) {
                error = text;
            }
        });
        // The player lives only inside this lambda, so the game has shut down before the error is
        // looked at, and errors logged on the way out count too.
        const Json report = [&] {
            Player player(options);
            return Scenarios().at(scenario)(player);
        }();
        if (!error.empty()) {
            throw std::runtime_error("the figures of a failing game mean nothing; the log has the error: " + error);
        }
        fmt::print("{}\n", DumpJson(report));
    });
}
