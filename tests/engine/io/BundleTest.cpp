/*
 * Packs small archives in memory, writes them to a scratch folder and opens them as bundles. The
 * tests cover three stages: opening, which checks the archive as a whole, loading assets from it,
 * and reading single entries, where the contents are checked. They also pin down how long things
 * live: copies of a bundle close together, while loaded assets go on working without the bundle or
 * its file.
 */
#include "engine/io/Bundle.h"

#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "engine/io/ZipSource.h"
#include "support/EngineFixture.h"
#include "support/ZipFile.h"

namespace dusk {
namespace {

using Entries = std::map<std::string, Bytes>;

// The clip is no real audio, as the tests only read its bytes back.
const Entries Room = {{"prefabs/main.json", R"({"name": "Room", "components": {"AudioSource": {"clip": "hum"}}})"},
                      {"audio/hum.ogg", "humming"}};

class BundleTest : public EngineFixture {
protected:
    /// Makes both headers of the only entry claim another unpacked size.
    static Bytes Claiming(std::uint32_t size, Bytes archive) {
        // Places of the unpacked size in the two kinds of ZIP header. Both have to be changed, or
        // the archive would contradict itself instead of telling one consistent lie.
        constexpr std::size_t InLocalHeader = 22;
        constexpr std::size_t InDirectory = 24;
        std::memcpy(&archive[InLocalHeader], &size, sizeof size);
        std::memcpy(&archive[archive.rfind("PK\1\2") + InDirectory], &size, sizeof size);
        return archive;
    }

    Bundle Open(const Bytes& archive) const {
        WriteFileAtomically(Data / "bundle", archive);
        return Bundle::Open(Data / "bundle");
    }
};

TEST_F(BundleTest, WhatWasLoadedOutlivesTheBundleAndItsFile) {
    LoadScene("[]");
    Bundle bundle = Open(Zip(Room, ZipMethod::Deflate));
    const Bundle copy = bundle;
    // Without a name the main asset of a type is loaded. The archive has a main prefab but only a
    // clip called hum, so this finds nothing.
    EXPECT_FALSE(bundle.Load<AudioClip>());
    const GameObject& room = bundle.Load<Prefab>()->Instantiate(Scenes().Root());

    bundle.Close();
    std::filesystem::remove(Data / "bundle");

    // The copy shares its state with the bundle, so closing one closes both.
    EXPECT_FALSE(copy.IsOpen());
    EXPECT_FALSE(copy.Load<Prefab>());
    EXPECT_EQ(room.GetComponent<AudioSource>()->Clip()->File().Read(), "humming");
}

TEST_F(BundleTest, CloseAllReachesEveryOpenBundleButNoLaterOne) {
    const Bundle first = Open(Zip(Room));
    const Bundle second = Open(Zip(Room));
    Bundle::CloseAll();
    EXPECT_FALSE(first.IsOpen() || second.IsOpen());
    EXPECT_TRUE(Open(Zip(Room)).IsOpen());
}

TEST_F(BundleTest, WhatWasReadAheadIsUsedOnlyWhileItsFileStaysTheSame) {
    const auto file = Data / "bundle";
    const auto readAheadThenDamage = [&](std::chrono::seconds later) {
        WriteFileAtomically(file, Zip(Room));
        const auto writtenAt = std::filesystem::last_write_time(file);
        // An absent file in the list must not disturb the reading of the other one.
        Bundle::ReadAhead({file, Data / "absent"});
        RunUntil([&] { return !Running->IsBusy(); });
        WriteFileAtomically(file, "damaged");
        // Puts the time of the file back, or one second past it. With the old time the damage goes
        // unnoticed and the bundle read ahead is used; with another time the file is read again
        // and refused.
        std::filesystem::last_write_time(file, writtenAt + later);
    };
    readAheadThenDamage(std::chrono::seconds(0));
    EXPECT_EQ(Bundle::Open(file).Load<Prefab>()->Template().Name(), "Room");
    EXPECT_THROW(Bundle::Open(Data / "absent"), DataError);

    readAheadThenDamage(std::chrono::seconds(1));
    EXPECT_THROW(Bundle::Open(file), DataError);
}

TEST_F(BundleTest, RefusesBrokenAndHostileArchives) {
    const Bytes good = Zip(Room);
    Entries crowd;
    // The bound is inclusive, which makes exactly one entry more than allowed.
    for (int i = 0; i <= ZipSource::MaxEntries; ++i) {
        crowd[std::to_string(i)] = "x";
    }
    const Entries cases = {
        {"empty", ""},
        {"an error page", "<html>Not found</html>"},
        {"cut short", good.substr(0, good.size() - 10)},
        {"without its start", good.substr(10)},
        {"climbing out", Zip({{"art/../../main.json", "x"}})},
        {"absolute", Zip({{"/etc/passwd", "x"}})},
        {"backslashes", Zip({{"..\\main.json", "x"}})},
        {"a bomb", Claiming(4'000'000'000, Zip({{"a", Bytes(1000, 'x')}}, ZipMethod::Deflate))},
        {"a crowd", Zip(crowd)},
    };
    for (const auto& [name, archive] : cases) {
        EXPECT_THROW(Open(archive), DataError) << name;
    }
    EXPECT_THROW(Bundle::Open(Data / "missing"), DataError);
}

TEST_F(BundleTest, AnEntryThatIsNotWhatItClaimsFailsWhenRead) {
    Bytes flipped = Zip({{"a", "humming"}});
    // The entry is stored unpacked, so its text can be found and changed while the recorded
    // checksum stays the same.
    flipped[flipped.find("humming")] = 'b';
    const Bytes packed = Zip({{"a", Bytes(1000, 'x')}}, ZipMethod::Deflate);
    // The wrong sizes lie one below and one above the real 1000. Opening succeeds in each case and
    // the error comes only with the read.
    for (const Bytes& archive : {flipped, Claiming(999, packed), Claiming(1001, packed)}) {
        const ZipSource source(archive);
        EXPECT_THROW(source.Read("a"), DataError);
    }
}

} // namespace
} // namespace dusk
