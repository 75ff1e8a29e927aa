#pragma once

#include "engine/audio/VorbisReader.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

struct Mix_Chunk;

namespace dusk {

/// The sound device and its mixer's channels.
class Speaker {
public:
    static constexpr int Rate = 44'100;
    static constexpr int Channels = 2;

    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Tries for a device the first time, and tells whether there is one. That is slow, so it is for a task to call.
    bool Open();

    /// The rest is for the main thread. The channel that `Play` returns is the caller's until it is released.
    int Play(Samples samples, bool loop, float volume);
    void Release(int channel);
    void SetVolume(int channel, float volume);
    void SetMasterVolume(float volume);

private:
    struct Sound {
        Samples Data;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> Chunk;
    };

    std::once_flag _opening;
    std::atomic<bool> _isOpen = false;
    float _masterVolume = 1;
    std::map<int, Sound> _sounds;
};

} // namespace dusk
