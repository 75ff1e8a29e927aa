#include "pack/Packer.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    // Without a zone, each date that libzip converts reloads the system's, which ThreadSanitizer reports as a race.
    setenv("TZ", "UTC0", 1);
    tzset();

    dusk::PackOptions options{"assets", {}, "build/pack-cache"};
    CLI::App program("Turns the assets into the game's resources, bundles and manifest.", "duskmirror-pack");
    program.option_defaults()->always_capture_default();
    program.add_option("--assets", options.Assets, "The folder of sources");
    program.add_option("--out", options.Out, "Where the folders resources and streaming are kept")->required();
    program.add_option("--cache", options.Cache, "Keeps rendered pictures and sounds between runs")
        ->envname("DUSKMIRROR_PACK_CACHE");
    program.add_option("--fonts", options.Fonts, "The folder of PT Serif and PT Sans");
    program.add_option("--sound-font", options.SoundFont, "A General MIDI sound font");
    program.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    CLI11_PARSE(program, argc, argv);

    try {
        if (!std::filesystem::is_directory(options.Assets)) {
            throw std::runtime_error(options.Assets.string() + ": there is no such folder");
        }
        dusk::PackAssets(options);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
