/*
 * Opens the sound device once and mixes the playing sounds into it from SDL's callback. `Play`
 * files samples under a channel number, the callback moves through them, and `Release` takes them
 * back. One mutex guards the sounds and the master volume between callers and the device's thread.
 */
#include "engine/audio/Speaker.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace dusk {
namespace {

/// 46 ms: prompt enough for a story, and few enough wake-ups for an idle game.
constexpr int BufferFrames = 2048;

} // namespace

Speaker::~Speaker() {
    if (_device != 0) {
        // Closing waits for the callback to finish, so it cannot touch the sounds while they are
        // destroyed.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Speaker::Open() {
    // Tasks that arrive together wait for the first attempt, and a failure is remembered, not
    // retried.
    std::call_once(_opening, [this] {
        const SDL_AudioSpec format{.freq = Rate,
                                   .format = AUDIO_S16SYS,
                                   .channels = Channels,
                                   .samples = BufferFrames,
                                   .callback = Fill,
                                   .userdata = this};
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        }
        if (_device == 0) {
            Log::Warning("Playing without sound: {}", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        // SDL opens a device paused; the callback runs from here on.
        SDL_PauseAudioDevice(_device, 0);
    });
    return _device != 0;
}

int Speaker::Play(Samples samples, bool loop, float volume) {
    const std::scoped_lock lock(_lock);
    _sounds.emplace(++_lastChannel, Sound{std::move(samples), loop, volume});
    return _lastChannel;
}

Samples Speaker::Release(int channel) {
    const std::scoped_lock lock(_lock);
    // The channel must be one that `Play` returned and that is not yet released. Once the lock is
    // held, the callback is not mixing these samples.
    return std::move(_sounds.extract(channel).mapped().Data);
}

void Speaker::SetVolume(int channel, float volume) {
    const std::scoped_lock lock(_lock);
    _sounds.at(channel).Volume = volume;
}

void Speaker::SetMasterVolume(float volume) {
    const std::scoped_lock lock(_lock);
    _masterVolume = volume;
}

void Speaker::Fill(void* speaker, std::uint8_t* output, int size) {
    Speaker& self = *static_cast<Speaker*>(speaker);
    // SDL does not clear the buffer, and mixing adds to what is there.
    std::fill_n(output, size, 0);
    const std::scoped_lock lock(self._lock);
    for (auto& [channel, sound] : self._sounds) {
        sound.MixInto(std::span(output, static_cast<std::size_t>(size)), self._masterVolume);
    }
}

void Speaker::Sound::MixInto(std::span<std::uint8_t> output, float masterVolume) {
    const std::span bytes = std::as_bytes(std::span(Data));
    // SDL's full level is 128: a volume of 0.5 under a master volume of 0.5 gives 32.
    const auto level = static_cast<int>(std::lround(std::clamp(Volume * masterVolume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME));
    // A looping sound may wrap within one buffer. With 10000 bytes of sound and a buffer of 8192,
    // the second call mixes the last 1808 bytes, returns to 0 and mixes 6384 more. A sound that
    // does not loop stays at its end, silent, until released.
    while (!output.empty() && PlayedBytes < bytes.size()) {
        const std::size_t count = std::min(output.size(), bytes.size() - PlayedBytes);
        SDL_MixAudioFormat(output.data(), reinterpret_cast<const Uint8*>(&bytes[PlayedBytes]), AUDIO_S16SYS,
                           static_cast<Uint32>(count), level);
        output = output.subspan(count);
        PlayedBytes += count;
        if (Loops) {
            PlayedBytes %= bytes.size();
        }
    }
}

} // namespace dusk
