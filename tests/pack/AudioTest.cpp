/*
 * Tests how music is rendered and how samples are mastered. The music test packs an ABC tune and
 * reads its length back from the Ogg file. The mastering tests need no packer: they build sample
 * buffers with Steady and Buzz and compare single samples of the result.
 */
#include "engine/io/Files.h"
#include "pack/PackFixture.h"
#include "pack/audio/Mastering.h"

#include <cstring>

namespace dusk {
namespace {

using AudioTest = PackFixture;

RawSamples Steady(double seconds, float level) {
    // Samples of the channels are interleaved, so the count is frames times channels.
    return RawSamples(static_cast<std::size_t>(seconds * MasterSampleRate) * MasterChannels, level);
}

/// Swings between `offset + level` and `offset - level` from frame to frame.
RawSamples Buzz(double seconds, float level, float offset = 0) {
    RawSamples samples = Steady(seconds, offset);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] += i / MasterChannels % 2 == 0 ? level : -level;
    }
    return samples;
}

/// The last page of an Ogg stream says how many frames come before its end.
double OggSeconds(const Bytes& ogg) {
    std::int64_t frames = 0;
    // An Ogg page header holds its 64-bit position, counted in frames, from byte 6 on.
    std::memcpy(&frames, ogg.data() + ogg.rfind("OggS") + 6, sizeof frames);
    return static_cast<double>(frames) / MasterSampleRate;
}

TEST_F(AudioTest, MusicLastsExactlyItsBarsAndComesOutTheSameEachTime) {
    // Three quarters at 180 a minute last 1 second and three at 90 last 2, which makes 3.
    Write("music/menu.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\nCEG |\nQ:1/4=90\nc2 z |]\n");
    Pack();
    const Bytes first = ReadFile(Out / "resources/audio/music/menu.ogg");
    EXPECT_NEAR(OggSeconds(first), 3, 0.001);

    // Without the cache the second file has to be rendered anew, so equal bytes mean equal
    // rendering.
    std::filesystem::remove_all(Cache);
    Pack();
    EXPECT_TRUE(ReadFile(Out / "resources/audio/music/menu.ogg") == first);

    ExpectRefused({{"music/menu.abc", "CEG", "C?G", "menu.abc: Error in line"}});
}

TEST(MasteringTest, ALoopsTailSoundsOverItsStartAndLoudnessIsEven) {
    const MasteredSamples loop = MasterLoop(Buzz(1.5, 0.01f), 1);
    ASSERT_EQ(loop.size(), Steady(1, 0).size());
    // The half second past the loop's end is added to its start, in step with it, so the first
    // sample is twice as loud as the last. The last frame is an odd one, hence the minus.
    EXPECT_NEAR(loop.front(), -2 * loop.back(), 2);
    EXPECT_NEAR(MasterLoop(Buzz(1.5, 0.4f), 1).front(), loop.front(), 1);
    EXPECT_NEAR(MasterLoop(Buzz(1, 0.01f, 0.2f), 1).front(), MasterLoop(Buzz(1, 0.01f), 1).front(), 1)
        << "an offset is not loudness";
}

TEST(MasteringTest, ASoundLosesItsSilentTailAndNeverClips) {
    RawSamples click = Steady(5, 1e-6f);
    std::fill_n(click.begin(), Steady(1, 0).size(), 0.002f);
    click.front() = 0.5f;
    const MasteredSamples sound = MasterSound(click);
    EXPECT_EQ(sound.size(), Steady(1, 0).size());
    EXPECT_GT(sound.front(), INT16_MAX / 2);
    // The last kept sample went in at 0.002 and comes out as 0, so the sound does not end with a
    // click.
    EXPECT_EQ(sound.back(), 0);
}

} // namespace
} // namespace dusk
