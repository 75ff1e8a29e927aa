#include "engine/audio/Speaker.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace dusk {
namespace {

/// 46 ms: prompt enough for a story, and few enough wake-ups for an idle game.
constexpr int BufferFrames = 2048;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

Speaker::~Speaker() {
    if (_isOpen) {
        _sounds.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Speaker::Open() {
    std::call_once(_opening, [this] {
        _isOpen = Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Channels, BufferFrames, nullptr, 0) == 0;
        if (!_isOpen) {
            Log::Warning("Playing without sound: {}", Mix_GetError());
        }
    });
    return _isOpen;
}

int Speaker::Play(Samples samples, bool loop, float volume) {
    int channel = 0;
    while (_sounds.contains(channel)) {
        ++channel;
    }
    if (channel >= Mix_AllocateChannels(-1)) {
        Mix_AllocateChannels(channel + 1);
    }

    const std::span bytes = std::as_writable_bytes(std::span(samples));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(bytes.data()), static_cast<Uint32>(bytes.size()));
    _sounds.emplace(channel, Sound{std::move(samples), {chunk, Mix_FreeChunk}});
    SetMasterVolume(_masterVolume);
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return channel;
}

void Speaker::Release(int channel) {
    Mix_HaltChannel(channel);
    _sounds.erase(channel);
}

void Speaker::SetVolume(int channel, float volume) {
    if (_isOpen) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void Speaker::SetMasterVolume(float volume) {
    _masterVolume = volume;
    if (_isOpen) {
        Mix_MasterVolume(MixerVolume(volume));
    }
}

} // namespace dusk
