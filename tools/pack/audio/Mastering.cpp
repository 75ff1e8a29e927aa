/*
 * Brings rendered float samples to a common loudness and converts them to 16 bits. Loops are cut
 * to an exact length with their tail folded over the start, while sounds lose their quiet end and
 * get a short fade. Both then pass through Amplify, which lets the peak limit overrule the wanted
 * level. Levels are measured after the samples have their final shape, since folding and fading
 * change them.
 */
#include "pack/audio/Mastering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

namespace dusk {
namespace {

/// Root mean squares: of a whole tune, and of a sound's loudest moment.
constexpr float MusicLevel = 0.08f;
constexpr float SoundLevel = 0.14f;
/// Leaves the encoder room to overshoot.
constexpr float PeakLimit = 0.85f;
/// The share of its peak, -50 dB, below which a sound has ended.
constexpr float TailThreshold = 0.003f;
constexpr float Silence = 1e-5f;
constexpr double MomentSeconds = 0.3;
constexpr double FadeSeconds = 0.1;

// Rounds to whole frames before counting channels, so 0.1 s gives 4410 frames and 8820 samples. An
// even count keeps left and right in place when indices wrap.
std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * MasterSampleRate)) * MasterChannels;
}

// Also refuses empty input, whose peak stays 0. Callers rely on this before they divide by the
// peak or read the last sample.
float PeakOf(const RawSamples& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    if (peak < Silence) {
        throw std::runtime_error("the tune is silent");
    }
    return peak;
}

// Needs at least one sample, as it divides by their number.
float LevelOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// Some instruments ride on a constant offset. Nobody hears it, but it would count as loudness and click at each start.
void RemoveOffset(RawSamples& samples) {
    // Each channel has its own mean, since their offsets can differ.
    std::array<double, MasterChannels> sums{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sums[i % MasterChannels] += samples[i];
    }
    const double frames = static_cast<double>(samples.size()) / MasterChannels;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] -= static_cast<float>(sums[i % MasterChannels] / frames);
    }
}

// With a peak of 0.5 and a wanted gain of 3, the limit allows only 0.85 / 0.5 = 1.7, so the peak
// lands near 27852, within 16 bits.
MasteredSamples Amplify(const RawSamples& samples, float wantedGain) {
    const float gain = std::min(wantedGain, PeakLimit / PeakOf(samples)) * INT16_MAX;
    MasteredSamples mastered(samples.size());
    std::ranges::transform(samples, mastered.begin(),
                           [gain](float sample) { return static_cast<std::int16_t>(std::lround(sample * gain)); });
    return mastered;
}

} // namespace

MasteredSamples MasterLoop(RawSamples samples, double seconds) {
    const std::size_t length = SamplesIn(seconds);
    if (length == 0) {
        throw std::runtime_error("the tune is empty");
    }
    // With a length of 4, samples 5 and 9 both land on sample 1. A tail longer than the loop thus
    // wraps several times.
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    // Cuts off the folded tail, or pads a short recording with silence.
    samples.resize(length);
    RemoveOffset(samples);
    return Amplify(samples, MusicLevel / LevelOf(samples));
}

MasteredSamples MasterSound(RawSamples samples) {
    const float threshold = PeakOf(samples) * TailThreshold;
    // Stops at the peak sample at the latest, which is above the threshold.
    while (std::abs(samples.back()) < threshold) {
        samples.pop_back();
    }
    // Trimming may stop between the channels of a frame: 7 samples become 8.
    samples.resize((samples.size() + MasterChannels - 1) / MasterChannels * MasterChannels);

    const std::size_t fade = std::min(SamplesIn(FadeSeconds), samples.size());
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }

    // Windows of 26460 samples overlap by half. A shorter sound is measured as one window.
    const std::size_t moment = std::min(SamplesIn(MomentSeconds), samples.size());
    float loudest = 0;
    for (std::size_t start = 0; start + moment <= samples.size(); start += moment / 2) {
        loudest = std::max(loudest, LevelOf(std::span(samples).subspan(start, moment)));
    }
    return Amplify(samples, SoundLevel / loudest);
}

} // namespace dusk
