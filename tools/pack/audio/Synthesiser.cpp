/*
 * Turns ABC notation into Ogg Vorbis by way of three command line tools that pass files through
 * one workbench. The notation becomes MIDI, the MIDI becomes raw float samples, and these are
 * mastered in memory before they are encoded. The steps depend on the files left by earlier ones,
 * so their order is fixed. The work is handed to the cache as a function, along with a recipe and
 * the notation.
 */
#include "pack/audio/Synthesiser.h"

#include "pack/audio/Mastering.h"
#include "pack/audio/MidiLength.h"
#include "pack/support/PackCache.h"
#include "pack/support/Workbench.h"

#include <fmt/format.h>

#include <cstring>

namespace dusk {
namespace {

// Raise this when the tools' options or the mastering change, since nothing else in the recipe
// tells of them.
constexpr int RecipeVersion = 2;

void WriteMidi(const Workbench& bench, const std::string& abc) {
    bench.Put("tune.abc", abc);
    // abc2midi reports a fault in the notation, but still exits with success.
    const std::string printed = bench.Run({"abc2midi", "tune.abc", "-o", "tune.mid"});
    // The message starts at the first error, without the output before it.
    if (const auto error = printed.find("Error"); error != std::string::npos) {
        throw std::runtime_error(printed.substr(error));
    }
}

RawSamples PlayMidi(const Workbench& bench, const std::filesystem::path& soundFont) {
    // Unpacking only the instruments that are played saves seconds a tune.
    bench.Run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-o",
               "synth.lock-memory=0", "-r", std::to_string(MasterSampleRate), "-T", "raw", "-O", "float", "-F",
               "played.raw", std::filesystem::absolute(soundFont), "tune.mid"});
    const Bytes played = bench.Get("played.raw");
    // Drops an incomplete sample at the end. The bytes are copied because they need not be aligned
    // for floats.
    RawSamples samples(played.size() / sizeof(float));
    std::memcpy(samples.data(), played.data(), samples.size() * sizeof(float));
    return samples;
}

// Raw samples have no header, so the encoder must be told their rate and channels.
Bytes EncodeOgg(const Workbench& bench, const MasteredSamples& samples) {
    bench.Put("mastered.raw", Bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof samples[0]));
    // The stream's serial number is random unless it is given.
    bench.Run({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(MasterSampleRate), "--raw-chan",
               std::to_string(MasterChannels), "--quality", "4", "--serial", "1", "-o", "tune.ogg", "mastered.raw"});
    return bench.Get("tune.ogg");
}

} // namespace

Bytes Synthesise(const std::string& abc, TuneKind kind, const std::filesystem::path& soundFont,
                 const PackCache& cache) {
    const bool loops = kind == TuneKind::Loop;
    // The sound font is told apart by file name and size only; its folder and contents do not
    // count.
    const std::string recipe = fmt::format("tune {} {} {} {}", RecipeVersion, loops, soundFont.filename().string(),
                                           std::filesystem::file_size(soundFont));
    return cache.Obtain(recipe, abc, [&] {
        const Workbench bench;
        WriteMidi(bench, abc);
        RawSamples played = PlayMidi(bench, soundFont);
        // The recording rings on past the last note, so a loop takes its length from the MIDI file
        // that WriteMidi left behind.
        return EncodeOgg(bench, loops ? MasterLoop(std::move(played), MidiLength(bench.Get("tune.mid")))
                                      : MasterSound(std::move(played)));
    });
}

} // namespace dusk
