/*
 * Exercises the on-disk bundle cache through the content container: building paths, then opening,
 * keeping, releasing and refusing bundles. The tests write small archives straight into the cache
 * folder, and the name of the object inside tells which version of a file was opened. Open bundles
 * are shared state outside the scene objects, so several tests close them all or reload the scene
 * to control what is still open.
 */
#include "content/ContentContainer.h"
#include "content/bundles/AssetBundlePath.h"
#include "content/bundles/CrossSceneContainer.h"
#include "content/bundles/PrefabContent.h"
#include "engine/core/PeerText.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"
#include "support/SampleStory.h"
#include "support/ZipFile.h"

namespace dusk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The name goes into the JSON as it is, so it must not hold quotes or backslashes.
Bytes BundleOf(const std::string& objectName) {
    return Zip({{"prefabs/main.json", R"({"name": ")" + objectName + R"("})"}});
}

class BundleCacheTest : public EngineFixture {
protected:
    BundleCacheTest() {
        // Set before the story is opened, so that the cache lies under a root with capitals and a
        // space, which must survive the lower-casing.
        App().DataFolder = Data / "Mixed Case";
        InstallStory(*MakeSampleStory(), Data / "resources");
        OpenStory();
    }

    // Reloading gives a fresh container and a warning that starts inactive, so tests call this
    // again between steps.
    void OpenStory() {
        LoadScene(R"([{"name": "Services", "children": [{"name": "Warning", "active": false}], "components": {
            "ContentContainer": {"contentGraph": "stories/fourth/graph", "prefabContent": "stories/fourth/bundles"},
            "CanvasLoadWarning": {"root": "Warning"}}}])");
    }

    static void Store(const std::string& bundleId, const Bytes& bytes) {
        const std::filesystem::path file = AssetBundlePath::GetClientCache(bundleId);
        std::filesystem::create_directories(file.parent_path());
        WriteFileAtomically(file, bytes);
    }

    static ContentContainer& Content() { return Find<ContentContainer>("Services"); }
    static std::string Shown(const std::string& id) { return Content().GetEnvPrefab(id)->Template().Name(); }
};

TEST_F(BundleCacheTest, OnlyThePartOfAPathBelowItsRootIsLowerCased) {
    EXPECT_EQ(AssetBundlePath::GetServer(R"(Fourth\Env_Park)"), "content/android/fourth/env_park");
    EXPECT_EQ(AssetBundlePath::GetServerFolder("Fourth//Env_Park"), "content/android/fourth/");
    EXPECT_EQ(AssetBundlePath::GetFile("content/android/fourth/"), "fourth");
    EXPECT_EQ(AssetBundlePath::GetClientCache("Fourth/Hall"), Data / "Mixed Case/content/android/fourth/hall");
    EXPECT_TRUE(std::filesystem::is_directory(Data / "Mixed Case/content/android/currentprogressdata"));
}

TEST_F(BundleCacheTest, ABundleIsLookedForUntilItArrivesAndThenKeptUntilReleased) {
    // The miss is not remembered: the same name succeeds once the file is there.
    EXPECT_FALSE(Content().GetEnvPrefab("Hall"));
    Store("fourth/hall", BundleOf("First"));
    EXPECT_EQ(Shown("Hall"), "First");
    EXPECT_FALSE(Content().GetAudioClip("Hall"));

    // The file changes, but the open bundle still answers First. Release, CloseAll and a scene
    // reload each make the next request read the file anew, giving Second, Third and Fourth.
    Store("fourth/hall", BundleOf("Second"));
    EXPECT_EQ(Shown("Hall"), "First");
    Content().RemoveEnvPrefab("Hall");
    EXPECT_EQ(Shown("Hall"), "Second");

    Store("fourth/hall", BundleOf("Third"));
    Bundle::CloseAll();
    EXPECT_EQ(Shown("Hall"), "Third");

    Store("fourth/hall", BundleOf("Fourth"));
    OpenStory();
    EXPECT_EQ(Shown("Hall"), "Fourth");
    EXPECT_FALSE(Find("Warning").IsActiveSelf());
}

TEST_F(BundleCacheTest, ADamagedBundleIsRefusedAndRaisesTheLoadWarning) {
    const Bytes sound = BundleOf("Hall");
    // In order: no archive at all, an archive cut in half, an entry whose path climbs out of the
    // archive beside a readable prefab, and JSON that does not parse.
    for (const Bytes& damaged :
         {Bytes("not an archive"), sound.substr(0, sound.size() / 2),
          Zip({{"../escape", "x"}, {"prefabs/main.json", "{}"}}), Zip({{"prefabs/main.json", "{broken"}})}) {
        Store("fourth/hall", damaged);
        OpenStory();
        EXPECT_FALSE(Content().GetEnvPrefab("hall"));
        EXPECT_TRUE(Find("Warning").IsActiveSelf());
        // Taken in each round, so the count of one belongs to this round alone.
        EXPECT_THAT(Logged.TakeErrors(), SizeIs(1));
    }
}

TEST_F(BundleCacheTest, TheStreamingCopyIsOpenedAndHashedApartFromTheCache) {
    const Bytes shipped = BundleOf("Shipped");
    App().StreamingFolder = Data / "Streaming";
    std::filesystem::create_directories(Data / "Streaming/content/android/fourth");
    WriteFileAtomically(Data / "Streaming/content/android/fourth/hall", shipped);
    Store("fourth/park", BundleOf("Cached"));

    const Bundle hall = AssetLoaderHelper::GetPrefabFromStreamingAssets("Hall", "Fourth");
    EXPECT_EQ(hall.Load<Prefab>()->Template().Name(), "Shipped");
    EXPECT_EQ(AssetLoaderHelper::GetHashFromFile("Hall", "Fourth"), AssetBundlePath::BytesToHash(shipped));
    // The park bundle is only in the cache, so the streaming lookup finds nothing: opening yields
    // a closed bundle, while hashing throws.
    EXPECT_FALSE(AssetLoaderHelper::GetPrefabFromStreamingAssets("park", "fourth").IsOpen());
    EXPECT_THROW(AssetLoaderHelper::GetHashFromFile("park", "fourth"), std::runtime_error);
}

TEST_F(BundleCacheTest, ANameCannotReachOutsideItsStory) {
    // The target really exists in the cache, so a refusal cannot be mistaken for a missing file.
    Store("common/common", BundleOf("Common"));
    for (const std::string& name :
         {std::string("../common/common"), AssetBundlePath::GetClientCache("common/common")}) {
        EXPECT_FALSE(Content().GetEnvPrefab(name));
        EXPECT_THAT(Logged.TakeErrors(), SizeIs(1));
    }
}

TEST_F(BundleCacheTest, AForgedNameStaysOneEscapedLine) {
    EXPECT_FALSE(Content().GetEnvPrefab("../" + std::string(LogCapture::Forgery) + std::string(200'000, 'n')));
    EXPECT_THAT(Logged.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("fourth/../" + std::string(LogCapture::EscapedForgery)),
                                  HasSubstr(" more bytes\" is not a bundle id"))));
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

TEST_F(BundleCacheTest, AReleasedBundleThatWasClosedIsNamedEscaped) {
    const std::string forged = "hall" + std::string(LogCapture::Forgery);
    Store("fourth/" + forged, BundleOf("Forged"));
    ASSERT_TRUE(Content().GetEnvPrefab(forged));
    // Closed behind the container's back, so the release that follows finds nothing open and logs
    // the name.
    Bundle::CloseAll();
    Content().RemoveEnvPrefab(forged);
    EXPECT_THAT(Logged.Lines("was not open when it was released"),
                ElementsAre(HasSubstr("\"hall" + std::string(LogCapture::EscapedForgery) + "\"")));
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

TEST_F(BundleCacheTest, TheSharedBundleReopensWithAStorySceneButNotWithTheMenu) {
    Store("common/common", BundleOf("Common"));
    for (const char* scene : {"MainMenu", "TransitionScene"}) {
        LoadScene("[]", {scene, 1});
        EXPECT_FALSE(Scenes().Find<CrossSceneContainer>()->IsCommonOpen());
    }
    for (int visit = 0; visit < 2; ++visit) {
        // Closing first shows that each visit opens the bundle itself instead of finding it still
        // open.
        Bundle::CloseAll();
        OpenStory();
        EXPECT_TRUE(Scenes().Find<CrossSceneContainer>()->IsCommonOpen());
    }
    EXPECT_THAT(Scenes().FindAll<CrossSceneContainer>(), SizeIs(1));
}

} // namespace
} // namespace dusk
