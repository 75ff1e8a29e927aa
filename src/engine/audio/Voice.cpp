#include "engine/audio/Voice.h"

#include "engine/audio/Speaker.h"
#include "engine/core/TaskPool.h"

#include <SDL.h>

namespace dusk {
namespace {

/// SDL keeps an error text for each thread, and frees it by itself only on the threads that it started.
struct BorrowedThread {
    ~BorrowedThread() { SDL_TLSCleanup(); }
};

/// Empty when there is no device to hear it on.
Samples DecodeFor(Speaker& speaker, const AssetFile& file) {
    const BorrowedThread worker;
    try {
        return speaker.Open() ? VorbisReader(file.Read()).Decode(Speaker::Rate, Speaker::Channels) : Samples();
    } catch (const DataError& failure) {
        throw DataError(file.Path + ": " + failure.what());
    }
}

} // namespace

Voice::Voice(std::shared_ptr<Speaker> speaker, AssetFile file, bool loop, float volume)
    : _speaker(std::move(speaker)), _volume(volume) {
    Tasks().Run(
        this, [speaker = _speaker, file = std::move(file)] { return DecodeFor(*speaker, file); },
        [this, loop](Samples samples) {
            if (!samples.empty()) {
                _channel = _speaker->Play(std::move(samples), loop, _volume);
            }
        });
}

Voice::~Voice() {
    if (_channel) {
        // Giving megabytes back to the system takes a millisecond or two.
        Tasks().Run([samples = _speaker->Release(*_channel)] {});
    }
}

void Voice::SetVolume(float volume) {
    _volume = volume;
    if (_channel) {
        _speaker->SetVolume(*_channel, volume);
    }
}

} // namespace dusk
