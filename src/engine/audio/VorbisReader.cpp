/*
 * Decodes an Ogg Vorbis file held in memory to 16-bit samples, and converts them when the rate or
 * channel count differs from what is asked. The constructor opens the file, `ReadAll` checks its
 * size before allocating, and `Convert` runs the result through an SDL stream. Failures are thrown
 * as `DataError`, which `AudioClip` turns into a length of 0.
 */
#include "engine/audio/VorbisReader.h"

#include "engine/data/AssetSource.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>
#include <span>

namespace dusk {
namespace {

/// Ten minutes of stereo at 48 kHz.
constexpr std::int64_t MaxSamples = std::int64_t{600} * 48'000 * 2;
// Needed beside `MaxSamples` for low rates: 8 kHz mono could last 7200 seconds within that limit,
// and would grow about elevenfold as 44.1 kHz stereo.
constexpr double MaxSeconds = 600;
constexpr int SampleBytes = sizeof(Samples::value_type);

Samples Convert(const Samples& samples, const vorbis_info& from, int rate, int channels) {
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(from.channels), static_cast<int>(from.rate), AUDIO_S16SYS,
                           static_cast<Uint8>(channels), rate),
        SDL_FreeAudioStream);
    if (!stream ||
        SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size()) * SampleBytes) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        throw DataError(SDL_GetError());
    }
    const int size = SDL_AudioStreamAvailable(stream.get());
    Samples converted(static_cast<std::size_t>(size / SampleBytes));
    SDL_AudioStreamGet(stream.get(), converted.data(), size);
    return converted;
}

} // namespace

VorbisReader::VorbisReader(Bytes file) : _bytes(std::move(file)), _file(std::make_unique<OggVorbis_File>()) {
    // The stream reads `_bytes` in place, so they must stay put and outlive the decoder.
    std::FILE* stream = fmemopen(_bytes.data(), _bytes.size(), "rb");
    if (!stream) {
        throw DataError("the sound is empty");
    }
    // Once open, the decoder owns the stream.
    if (ov_open(stream, _file.get(), nullptr, 0) != 0) {
        // A failed open leaves the stream with the caller, and the destructor does not run after a
        // throw here.
        std::fclose(stream);
        throw DataError("not an Ogg Vorbis sound");
    }
}

VorbisReader::~VorbisReader() {
    ov_clear(_file.get());
}

double VorbisReader::Length() const {
    return ov_time_total(_file.get(), -1);
}

Samples VorbisReader::Decode(int rate, int channels) {
    // Reads on from the decoder's position without rewinding, so a reader decodes once; a second
    // call throws.
    Samples samples = ReadAll();
    const vorbis_info& own = *ov_info(_file.get(), 0);
    if (own.rate == rate && own.channels == channels) {
        return samples;
    }
    return Convert(samples, own, rate, channels);
}

Samples VorbisReader::ReadAll() {
    const std::int64_t frames = ov_pcm_total(_file.get(), -1);
    const int channels = ov_info(_file.get(), 0)->channels;
    // Dividing the limit avoids overflow in `frames * channels`: stereo may have 28,800,000
    // frames.
    if (frames <= 0 || frames > MaxSamples / channels || Length() > MaxSeconds) {
        throw DataError("the sound is empty or too long");
    }
    Samples samples(static_cast<std::size_t>(frames * channels));
    std::span<char> rest(reinterpret_cast<char*>(samples.data()), samples.size() * SampleBytes);
    while (!rest.empty()) {
        // One call yields a small piece at most, hence the loop. Zero means that the data ended
        // before the promised length, and a negative count is an error.
        const long count = ov_read(_file.get(), rest.data(), static_cast<int>(rest.size()),
                                   std::endian::native == std::endian::big, SampleBytes, true, nullptr);
        if (count <= 0) {
            throw DataError("the sound is damaged");
        }
        rest = rest.subspan(static_cast<std::size_t>(count));
    }
    return samples;
}

} // namespace dusk
