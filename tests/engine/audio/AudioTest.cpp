/*
 * Plays clips through SDL's disk driver, which writes the mixed sound to a file, and judges them
 * by what that file holds. The constructor makes a tone clip and a broken one. Play starts a new
 * engine with the sound device and waits for the clip to load, and Listen then measures the part
 * of the recording still to be written.
 */
#include "engine/audio/Audio.h"

#include "drive/Waiting.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"
#include "support/ScopedVariable.h"

namespace dusk {
namespace {

// The tone's peak, about half of what 16 bits can hold. Listen divides by it, so 1 means the tone
// at full volume.
constexpr std::int16_t ToneLevel = 16'000;

/// The engine with a sound device that writes what it plays to a file, and half a second of tone as "tone".
class AudioTest : public EngineFixture {
protected:
    AudioTest() {
        constexpr int Rate = 22'050;
        // One channel of 11,025 samples lasts half a second at this rate.
        std::vector<std::int16_t> tone(Rate / 2);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            // A full wave takes 2π × 8, or about 50 samples, which makes a tone of some 439 Hz.
            tone[i] = static_cast<std::int16_t>(ToneLevel * std::sin(static_cast<double>(i) / 8));
        }
        std::filesystem::create_directory(Data / "audio");
        // The size is given in bytes, two for each sample.
        WriteFileAtomically(Data / "tone.raw", {reinterpret_cast<const char*>(tone.data()), tone.size() * 2});
        WriteFileAtomically(Data / "audio/broken.ogg", "OggS and then nothing of the kind");
        // The oggenc program must be installed. Its options describe the headerless samples: one
        // channel at the given rate.
        const std::string encode =
            fmt::format("cd '{}' && oggenc -Q -r -C 1 -R {} -o audio/tone.ogg tone.raw", Data.Path().native(), Rate);
        EXPECT_EQ(std::system(encode.c_str()), 0);
    }

    AudioSource& Play(const std::string& fields) {
        Running.reset();
        // The base fixture is constructed before the SDL variables below are set, so the device
        // has to be opened by an engine started here.
        Running.emplace(EngineOptions{
            .Program = {"test", Data.Path(), Data.Path()}, .Device = Phone, .Clock = Clock, .UseSoundDevice = true});
        LoadScene(R"([{"name": "Music", "components": {"AudioSource": )" + fields + "}}]");
        auto& source = Find<AudioSource>("Music");
        source.Play();
        RunUntil([&] { return !Running->IsBusy(); });
        return source;
    }

    /// The loudness of what the device plays from now on, as a fraction of the tone's.
    double Listen() const {
        // These bytes are skipped, since they may have been mixed before the test's latest change
        // took effect.
        constexpr std::size_t AlreadyMixed = 32'768;
        constexpr std::size_t Listened = 16'384;
        const std::size_t start = ReadFile(Recording).size() + AlreadyMixed;
        // The device writes in real time, whatever the test's clock says, so the wait goes by the
        // steady clock.
        if (!HoldsBy([&] { return std::filesystem::file_size(Recording) >= start + Listened; },
                     std::chrono::steady_clock::now() + RealPatience)) {
            throw std::runtime_error("The device played too little");
        }
        std::vector<std::int16_t> heard(Listened / 2);
        std::memcpy(heard.data(), &ReadFile(Recording)[start], Listened);
        // The loudness is the highest sample: a peak of 4,000 gives 0.25, and silence gives 0.
        return static_cast<double>(std::ranges::max(heard)) / ToneLevel;
    }

    // Must stay above DriverFile, which is initialised from it.
    const std::filesystem::path Recording = Data / "heard.raw";
    const ScopedVariable Driver{"SDL_AUDIODRIVER", "disk"};
    const ScopedVariable DriverFile{"SDL_DISKAUDIOFILE", Recording};
};

TEST_F(AudioTest, ALoopIsHeardAtItsVolumeTimesTheListenersUntilItsObjectGoes) {
    AudioSource& music = Play(R"({"clip": "tone", "loop": true})");
    // The encoding is lossy, so the peak comes back only roughly.
    EXPECT_NEAR(Listen(), 1, 0.15);

    music.FadeTo(0.5f, 1);
    // A little longer than the fade of one second, so that it has ended.
    RunFor(1.1f);
    Audio().SetListenerVolume(0.5f);
    // The source's 0.5 times the listener's 0.5.
    EXPECT_NEAR(Listen(), 0.25, 0.05);

    music.GetObject().Destroy();
    Step();
    EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioTest, ASoundStoppedWhileItIsDecodedIsNeverHeard) {
    AudioSource& music = Play(R"({"clip": "tone", "loop": true})");
    music.Play();
    // Stop follows before the loop has run again, so a clip that becomes ready later must not
    // start to play.
    music.Stop();
    RunUntil([&] { return !Running->IsBusy(); });
    EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioTest, WithoutADeviceASoundStillLastsItsLength) {
    // Set before Play, because the engine started there is the one that reads it.
    const ScopedVariable noDriver("SDL_AUDIODRIVER", "none");
    AudioSource& sound = Play(R"({"clip": "tone"})");
    sound.Play();
    // The clip lasts half a second: it still plays after 0.4 and is over after 0.6, though nothing
    // is heard.
    RunFor(0.4f);
    EXPECT_TRUE(sound.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(Logged.Count("Playing without sound"), 1);
}

TEST_F(AudioTest, ABrokenClipIsLoggedAndSilent) {
    // The file begins like an Ogg stream but cannot be decoded. That costs one logged error naming
    // it, and no exception.
    EXPECT_FALSE(Play(R"({"clip": "broken"})").IsPlaying());
    EXPECT_THAT(Logged.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken.ogg")));
}

} // namespace
} // namespace dusk
