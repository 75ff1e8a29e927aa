#pragma once

#include "engine/audio/VorbisReader.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <span>

namespace dusk {

/// The sound device, and the sounds that are mixed into it. Any thread may use it.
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

    /// The channel that this returns is the caller's until it is released. There must be some samples.
    int Play(Samples samples, bool loop, float volume);
    /// Gives the samples back.
    Samples Release(int channel);
    void SetVolume(int channel, float volume);
    void SetMasterVolume(float volume);

private:
    struct Sound {
        void MixInto(std::span<std::uint8_t> output, float masterVolume);

        Samples Data;
        bool Loops = false;
        float Volume = 1;
        std::size_t PlayedBytes = 0;
    };

    /// Runs on the device's thread.
    static void Fill(void* speaker, std::uint8_t* output, int size);

    std::once_flag _opening;
    std::uint32_t _device = 0;

    std::mutex _lock;
    float _masterVolume = 1;
    int _lastChannel = 0;
    std::map<int, Sound> _sounds;
};

} // namespace dusk
