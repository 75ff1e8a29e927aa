/*
 * Sets up a copy of the game in a temporary folder and runs scenarios there, each in its own
 * process. The constructor copies the programs, packs the assets and plays a first visit, so that
 * later runs find data and a returning player. A measurement builds a command, runs it and parses
 * the report that the program prints.
 */
#include "bench/Installation.h"

#include "bench/LongStories.h"
#include "bench/ProcessFigures.h"
#include "pack/Packer.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

constexpr const char* PlayerProgram = "bin/duskmirror-bench-player";
constexpr const char* EmptyProgram = "bin/duskmirror-bench-empty";

} // namespace

Installation::Installation(PackOptions sources, Stories stories) {
    const fs::path& folder = _workbench.Folder();
    // Goes from the running program up two levels: `build/bin/bench` gives `build`, below which
    // the other programs are found.
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    fs::create_directory(folder / "bin");
    for (const char* program : {PlayerProgram, EmptyProgram}) {
        fs::copy_file(built / program, folder / program);
    }

    if (stories == Stories::Long) {
        // The stories are rewritten in place, so this works on a copy of the assets. `sources` is
        // a copy as well, and the caller's paths stay as they were.
        fs::copy(sources.Assets, folder / "assets", fs::copy_options::recursive);
        sources.Assets = folder / "assets";
        LengthenStories(sources.Assets);
    }
    sources.Out = folder / "share/duskmirror";
    PackAssets(sources);

    Run(PlayerCommand("first-visit"));
    // A returning player's GL driver has the game's shaders in its cache.
    LaunchGame();
}

LaunchReport Installation::LaunchEmptyWindow() const {
    return Launch({EmptyProgram});
}

LaunchReport Installation::LaunchGame() const {
    return Launch(PlayerCommand("launch"));
}

std::vector<std::string> Installation::PlayerCommand(const std::string& scenario) const {
    return {PlayerProgram, "--data-dir", _workbench.Folder() / "data", scenario};
}

LaunchReport Installation::Launch(std::vector<std::string> command) const {
    // Read before the process starts, so its start-up counts: a picture at 5240 with a start at
    // 5000 becomes 240 ms.
    const double start = Milliseconds();
    auto report = ParseRecord<LaunchReport>(Run(std::move(command)));
    report.PictureAt -= start;
    report.MenuAt -= start;
    return report;
}

std::string Installation::Run(std::vector<std::string> command) const {
    const std::string printed = _workbench.Run(std::move(command));
    // Cuts at the last opening brace, so a report must stay flat: a nested object would lose what
    // stands before it. Output without a brace makes `substr` throw.
    return printed.substr(printed.rfind('{'));
}

} // namespace dusk
