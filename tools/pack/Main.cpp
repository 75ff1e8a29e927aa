#include "app/CommandLine.h"
#include "pack/Packer.h"

#include <CLI/CLI.hpp>

int main(int argumentCount, char** arguments) {
    using namespace dusk;

    // Without a zone, each date that libzip converts reloads the system's, which ThreadSanitizer reports as a race.
    setenv("TZ", "UTC0", 1);
    tzset();

    PackOptions options{"assets", {}, "build/pack-cache"};
    CLI::App program("Turns the assets into the game's resources, bundles and manifest.", "duskmirror-pack");
    program.option_defaults()->always_capture_default();
    program.add_option("--assets", options.Assets, "The folder of sources");
    program.add_option("--out", options.Out, "Where the folders resources and streaming are kept")->required();
    program.add_option("--cache", options.Cache, "Keeps rendered pictures and sounds between runs")
        ->envname("DUSKMIRROR_PACK_CACHE");
    program.add_option("--fonts", options.Fonts, "The folder of PT Serif and PT Sans");
    program.add_option("--sound-font", options.SoundFont, "A General MIDI sound font");

    return RunProgram(program, argumentCount, arguments, [&] {
        // Packing the wrong folder would succeed, and empty the game's data.
        for (const auto& source : {options.Assets / "scenes", options.Fonts, options.SoundFont}) {
            if (!std::filesystem::exists(source)) {
                throw std::runtime_error("there is no " + source.string());
            }
        }
        PackAssets(options);
    });
}
