/*
 * Works out how long a MIDI file plays without rendering it. The header gives the ticks in a
 * quarter note, and each track then adds its tempo changes to one shared map and reports its end.
 * Tempos must be gathered from all tracks before ticks become seconds, because a change in one
 * track applies to the others too.
 */
#include "pack/audio/MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace dusk {
namespace {

constexpr std::uint32_t MetaEvent = 0xFF;
constexpr std::uint32_t SetTempo = 0x51;
constexpr std::uint32_t FirstSystemEvent = 0xF0;
constexpr std::uint32_t ProgramChange = 0xC0;
constexpr std::uint32_t ChannelPressure = 0xD0;
constexpr std::uint32_t EventKindBits = 0xF0;
constexpr std::uint32_t HighBit = 0x80;
// MIDI plays 120 quarter notes a minute until a tempo is set.
constexpr double DefaultQuarterSeconds = 0.5;

// A cursor over bytes that it does not own, so they must outlive it. Each read moves it on and
// throws if too few bytes are left.
class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _bytes.empty(); }

    std::string_view Take(std::size_t count) {
        if (count > _bytes.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const std::string_view taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return taken;
    }

    // The highest byte comes first: 0x01 0xE0 gives 480. The cast keeps bytes from 0x80 up from
    // turning negative.
    std::uint32_t Number(std::size_t bytes) {
        std::uint32_t number = 0;
        for (const char byte : Take(bytes)) {
            number = number << 8 | static_cast<unsigned char>(byte);
        }
        return number;
    }

    // Each byte holds seven bits, and its high bit says that another follows: 0x81 0x48 gives 1 *
    // 128 + 72 = 200. Starting from HighBit makes the loop read at least one byte.
    std::uint32_t VariableNumber() {
        std::uint32_t number = 0;
        for (std::uint32_t byte = HighBit; byte & HighBit; number = number << 7 | (byte & ~HighBit)) {
            byte = Number(1);
        }
        return number;
    }

    // Skips the chunk's type. The outer reader moves past the whole chunk, however much of it the
    // returned reader uses.
    MidiReader Chunk() {
        Take(4);
        return MidiReader(Take(Number(4)));
    }

private:
    std::string_view _bytes;
};

/// Gives the track's length in ticks, and notes how long a quarter note lasts from each change of tempo on.
std::uint32_t ReadTrack(MidiReader track, std::map<std::uint32_t, double>& tempos) {
    std::uint32_t tick = 0;
    // Kept across events, for those that leave out their status byte.
    std::size_t dataBytes = 1;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const std::uint32_t status = track.Number(1);
        // Must come before the system events, whose range includes 0xFF.
        if (status == MetaEvent) {
            const std::uint32_t type = track.Number(1);
            MidiReader data(track.Take(track.VariableNumber()));
            if (type == SetTempo) {
                // The file gives microseconds: 500000 becomes 0.5.
                tempos[tick] = data.Number(3) / 1e6;
            }
        } else if (status >= FirstSystemEvent) {
            track.Take(track.VariableNumber());
        } else if (status & HighBit) {
            const std::uint32_t kind = status & EventKindBits;
            dataBytes = kind == ProgramChange || kind == ChannelPressure ? 1 : 2;
            track.Take(dataBytes);
        } else {
            // The last status holds on, and this was the first data byte already.
            track.Take(dataBytes - 1);
        }
    }
    return tick;
}

} // namespace

double MidiLength(std::string_view midi) {
    MidiReader file(midi);
    MidiReader header = file.Chunk();
    header.Take(4);
    const std::uint32_t quarterTicks = header.Number(2);

    std::map<std::uint32_t, double> tempos{{0, DefaultQuarterSeconds}};
    std::uint32_t end = 0;
    while (!file.AtEnd()) {
        end = std::max(end, ReadTrack(file.Chunk(), tempos));
    }
    // At 480 ticks a quarter, an end at 7690 becomes 7680. The minimum of 1 avoids a division by
    // zero.
    const std::uint32_t eighthTicks = std::max(quarterTicks / 2, 1U);
    end = (end + eighthTicks / 2) / eighthTicks * eighthTicks;

    double seconds = 0;
    // Walks back from the last tempo, each one lasting up to the start of the one after it. With
    // 480 ticks a quarter, 0.5 s from 0, 0.25 s from 960 and an end at 1920, this adds 0.5 and
    // 1.0. Tempos at or past the rounded end are skipped, which also keeps the unsigned
    // subtraction from wrapping.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        if (tempo->first < end) {
            seconds += tempo->second * (end - tempo->first) / quarterTicks;
            end = tempo->first;
        }
    }
    return seconds;
}

} // namespace dusk
