/*
 * Reads the options, runs the chosen groups of measurements on one Bench and fails if a target is
 * missed. The list of groups serves both the check of the names and the loop, so a new group needs
 * an entry only there.
 */
#include "app/CommandLine.h"
#include "bench/Bench.h"

#include <CLI/CLI.hpp>

int main(int argumentCount, char** arguments) {
    using namespace dusk;

    const std::vector<std::pair<std::string, void (Bench::*)(Table&) const>> groups{
        {"launch", &Bench::MeasureLaunch},
        {"still", &Bench::MeasureStillScreens},
        {"reading", &Bench::MeasureReading},
        {"growth", &Bench::MeasureGrowth},
        {"long-stories", &Bench::MeasureLongStories}};
    PackOptions sources{"assets", {}, "build/pack-cache"};
    int launches = 15;
    std::vector<std::string> chosen;

    CLI::App program("Measures the game's speed and memory, and prints each figure beside its target.",
                     "duskmirror-bench");
    program.add_option("figures", chosen, "Measure only these")->check(CLI::IsMember(groups));
    // Holds for the options added after it, whose default values then appear in the help.
    program.option_defaults()->always_capture_default();
    program.add_option("--launches", launches, "How many launches a median is taken of")->check(CLI::PositiveNumber);
    program.add_option("--assets", sources.Assets, "The game's sources")->check(CLI::ExistingDirectory);
    program.add_option("--cache", sources.Cache, "The packer's cache")->envname("DUSKMIRROR_PACK_CACHE");
    program.footer("It takes a few minutes, and fails when a target is missed. It needs no display or sound card;\n"
                   "set SDL_VIDEODRIVER or SDL_AUDIODRIVER to measure with real ones.");

    return RunProgram(program, argumentCount, arguments, [&] {
        // The last argument, 0, keeps a value that the user has set. This must come before the
        // Bench, whose constructor already starts programs that inherit these variables.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const Bench bench(sources, launches);
        Table table;
        // Groups run in the order of the list, whatever the order on the command line, and a name
        // given twice runs once.
        for (const auto& [name, measure] : groups) {
            if (chosen.empty() || std::ranges::count(chosen, name) > 0) {
                (bench.*measure)(table);
            }
        }
        // Checked after the loop, so a miss in one group does not keep the others from being
        // measured.
        if (table.Misses() > 0) {
            throw std::runtime_error(fmt::format("{} of the targets missed", table.Misses()));
        }
    });
}
