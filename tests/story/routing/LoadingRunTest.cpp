/*
 * Runs the loading scene against a local server that stalls, refuses, falls silent or sends
 * nothing, and checks what is requested, what the player is told and whether the story opens. The
 * server's behaviour is set up first, Enter starts the run, and Resume or ServeEverything then
 * clears the trouble. Bundles go out in batches of three, so a test picks the index in Ids that
 * fits the batch it wants to disturb. Game time can be pushed ahead of real time to reach the
 * checks for a stalled transfer.
 */
#include "content/bundles/AssetBundlePath.h"
#include "content/configs/RuntimeConfig.h"
#include "content/download/FileNetworkServices.h"
#include "engine/core/GameTime.h"
#include "engine/io/Bundle.h"
#include "engine/io/Files.h"
#include "framework/files/ForceFileUtils.h"
#include "story/routing/BundleLists.h"
#include "support/FullDisk.h"
#include "support/RoutingFixture.h"
#include "support/TcpRelay.h"
#include "support/TestServer.h"

namespace dusk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* StoryScene = "Story2";

// Stands in for the pauses of the file code, so that waiting on a full disk costs the test no real
// time.
struct NoPause final : ForceFileUtils::IPause {
    void Sleep(std::chrono::milliseconds /*duration*/) override {}
};

/// Enters "Second" from a CDN that misbehaves as the test says.
class LoadingRunTest : public RoutingFixture {
protected:
    /// The game starts only here, so that a fixture below may change its settings first.
    LoadingRunTest() {
        Settings = Server.Settings();
        ServeEverything();
    }
    // Server is a member and is destroyed after this body, so the game stops while the server it
    // talks to still exists.
    ~LoadingRunTest() override { Quit(); }

    void SetUp() override {
        LaunchToFirstChoice();
        // The order of this list is the order in which the bundles are requested, and the tests
        // rely on it when they pick an index.
        Ids = BundlesOf(0);
    }

    static std::vector<std::string> BundlesOf(int chapter) {
        return ListChapterBundles(*Story("Second"), Story("Second")->Chapters()[chapter], PrefabVariantType::white);
    }

    LoopbackServer::Handler Served() const {
        return [folder = Program.StreamingFolder](const ServerRequest& request) {
            // The leading slash must go: joining a folder with an absolute path would drop the
            // folder. The folder is captured by value, so the handler does not depend on the
            // fixture.
            return ServerAnswer{.Body = ReadFile(folder / request.Path.substr(1))};
        };
    }
    void ServeEverything() { Server.Handle("/content/", Served()); }

    void Stall(const std::string& id) {
        WorkPatience = std::chrono::duration<float>(FrameSeconds);
        // The bundle's real bytes are held back until Resume, after which the transfer ends as a
        // normal one.
        Server.On(id, {Server.Stalled(ReadFile(AssetBundlePath::GetClientStreaming(id)))});
    }

    /// With the probe page down too, the first failure is final.
    void Refuse(const std::string& pathPart) {
        // The order matters. Refusing "/" comes first, the bundles are then served again, and the
        // refusal of pathPart goes last so that it holds even when it is "/content/" itself.
        Server.On("/", {{.Status = ServerAnswer::Unavailable}});
        ServeEverything();
        Server.On(pathPart, {{.Status = ServerAnswer::Unavailable}});
    }

    void Enter() {
        SceneTransition::LoadStory(Story("Second"));
        Step(2);
    }

    void UntilArrived(int count) {
        // Counts arrivals in whatever order they come, so a stalled bundle does not keep the later
        // ones of its batch from being counted.
        Until([count] { return SceneTransition::Current() >= count; }, "bundles to arrive");
    }

    /// Lets game time pass without waiting that long for a stalled transfer.
    void Hurry(float seconds) {
        // One frame is stretched to the whole span: for 30 seconds at 60 frames a second the scale
        // is 1800, and a single step passes all 30. It is set back at once so that later waits run
        // normally.
        Time().Scale = seconds / FrameSeconds;
        Step();
        Time().Scale = 1;
    }

    std::vector<std::string> Requested() const {
        std::vector<std::string> ids;
        for (const ServerRequest& request : Server.Requests("/content/")) {
            // Cuts the prefix by its length, so what is left of the path compares directly with
            // the ids in Ids.
            ids.push_back(request.Path.substr(std::string_view("/content/android/").size()));
        }
        return ids;
    }

    static Ref<SceneTransition> Loading() { return Scenes().Find<SceneTransition>(); }

    TestServer Server;
    std::vector<std::string> Ids;
};

TEST_F(LoadingRunTest, ABatchOfThreeMustArriveBeforeTheNextIsAskedFor) {
    // More than six bundles are needed so that there is a third batch to hold back.
    ASSERT_GT(Ids.size(), 6u);
    // Index 3 opens the second batch. The first batch and the two neighbours, 4 and 5, make the
    // five arrivals awaited below.
    Stall(Ids[3]);
    Enter();
    UntilArrived(5);
    // Gives the run twenty frames in which it could wrongly ask for the seventh bundle.
    Step(20);
    EXPECT_THAT(Requested(), testing::UnorderedElementsAreArray(Ids.data(), 6));
    EXPECT_FLOAT_EQ(Loading()->Progress, 5.0f / Ids.size());

    Server.Resume();
    UntilScene(StoryScene);
    EXPECT_THAT(Requested(), testing::UnorderedElementsAreArray(Ids));
}

TEST_F(LoadingRunTest, EveryOpenBundleIsClosedBeforeTheDownloads) {
    const Bundle held = Bundle::Open(AssetBundlePath::GetClientStreaming(Ids[1]));
    Stall(Ids[0]);
    Enter();
    // The first request is stalled, so the bundle is looked at while the downloads have begun and
    // none of the story is open yet.
    Until([this] { return !Requested().empty(); }, "the first request");
    EXPECT_FALSE(held.IsOpen());
    Server.Resume();
    UntilScene(StoryScene);
}

TEST_F(LoadingRunTest, TheBarCountsTheManifestsMegabytes) {
    for (FileHash& row : RuntimeConfig::Get()->Hashes) {
        // With 2 MB for each row and the second bundle stalled, the other two of the batch make up
        // the 4 MB shown.
        row.size = 2;
    }
    Stall(Ids[1]);
    Enter();
    Until(fmt::format("\"Loading 4 MB/ {} MB\"", 2 * Ids.size()));
}

TEST_F(LoadingRunTest, TheSavedChapterIsFetchedAndOneThatIsGoneMeansTheFirst) {
    const std::string second = Story("Second")->Chapters()[1].Id;
    // If the two chapters needed the same bundles, the check below could not tell them apart.
    ASSERT_NE(BundlesOf(0), BundlesOf(1));
    for (const auto& [saved, chapter] : {std::pair<std::string, int>{second, 1}, {"deleted-chapter", 0}}) {
        // The server keeps the requests of both passes, so the second one looks past those already
        // made.
        const std::size_t before = Requested().size();
        SceneTransition::OpenMainMenu();
        Step();
        // Without an empty cache the second pass would not ask again for bundles that the first
        // one stored.
        std::filesystem::remove_all(AssetBundlePath::Cache());
        DataHandler::SetSave("Second", {saved, "", ""});
        Enter();
        UntilScene(StoryScene);
        const std::vector<std::string> all = Requested();
        EXPECT_THAT(std::span(all).subspan(before), testing::UnorderedElementsAreArray(BundlesOf(chapter)));
    }
}

TEST_F(LoadingRunTest, AFailureStaysOnScreenWhileOthersArriveAndRetryFetchesWhatIsMissing) {
    Refuse(Ids[1]);
    Stall(Ids[2]);
    Enter();
    Until("WeakInternet");
    // Index 0 has arrived, 1 has failed and 2 is let through now. Its arrival must not take the
    // notice away.
    Server.Resume();
    UntilArrived(2);
    Wait(5);
    EXPECT_TRUE(IsShown("WeakInternet"));

    ServeEverything();
    Tap("Retry");
    UntilScene(StoryScene);
    // One request over both attempts: the retry leaves alone what the first attempt stored.
    EXPECT_EQ(Server.Requests(Ids[2]).size(), 1u);
}

TEST_F(LoadingRunTest, TheMenuIsInReachWhileTheCdnIsDown) {
    Refuse("/content/");
    Enter();
    TapWhenReady("ToMenu");
    EXPECT_EQ(ActiveScene(), SceneName::MainMenu);
}

TEST_F(LoadingRunTest, AStallWarnsUntilTheBundleComes) {
    Stall(Ids[0]);
    Enter();
    UntilArrived(2);
    // The first jump reaches the first check for a stall, and the second covers the delay before
    // the check is repeated.
    Hurry(FileNetworkServices::WaitForCheckBinary);
    Hurry(FileNetworkServices::WaitDelayLoopCheckBinary);
    Until("WeakInternet");
    Server.Resume();
    UntilGone("WeakInternet");
    // The notice goes as soon as the bundle comes, while the loading scene is still up.
    EXPECT_EQ(ActiveScene(), SceneName::Loading);
    UntilScene(StoryScene);
}

TEST_F(LoadingRunTest, AFullDiskAndAnEmptyDownloadBothSayThatNothingWasStored) {
    // An answer that succeeds but has no body counts as a failed download.
    Server.On(Ids[1], {{.Body = ""}});
    Enter();
    Until("NotDownloaded");
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(testing::HasSubstr("Not able to load")));

    ServeEverything();
    Provide<ForceFileUtils::IPause, NoPause>();
    {
        // The disk stays full until the end of this block, so the retry after it finds room again.
        const FullDisk full(AssetBundlePath::Cache());
        Tap("Retry");
        // The notice has to be gone right after the tap, or the wait below would be met by the old
        // one.
        EXPECT_FALSE(IsShown("NotDownloaded"));
        Until("NotDownloaded");
        Logged.TakeErrors();
    }
    Tap("Retry");
    UntilScene(StoryScene);
}

TEST_F(LoadingRunTest, AForgedBundleIdStaysOneEscapedLine) {
    // The name climbs out of its folder, carries line breaks and control characters, and is
    // 200,000 letters longer than it needs to be. It is planted before Enter, when the list of
    // bundles is made.
    Story("Second")->Chapters()[0].SceneDialogs()[0].EnvironmentPrefabId =
        "../" + std::string(LogCapture::Forgery) + std::string(200'000, 'n');
    Enter();
    Until("NotDownloaded");
    // Up to the letter that the list of bundles puts in lower case.
    const std::string escaped = R"(second/../\n2031-04-09 17:05:03.000 error forged\r\x1B[2)";
    // Two errors in this order: the id is refused first, and the run then says that it could not
    // load.
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(AllOf(HasSubstr(escaped), HasSubstr("\" is not a bundle id")),
                                                 HasSubstr("Not able to load")));
    // The refusal, and the run's own note of the bundle's end.
    EXPECT_THAT(Logged.Lines(escaped), SizeIs(2));
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

TEST_F(LoadingRunTest, AnAbandonedRunNeitherCountsNorOpensItsStory) {
    Stall(Ids[0]);
    Enter();
    UntilArrived(2);
    Tap("LeaveLoading");
    Server.Resume();
    // Time for the released bundle to arrive. Had the abandoned run still counted it, the total
    // would be 3.
    Wait(3);
    EXPECT_EQ(SceneTransition::Current(), 2);
    EXPECT_EQ(ActiveScene(), SceneName::MainMenu);
}

TEST_F(LoadingRunTest, ASwitchOfNetworkStartsTheRunOverButAnOutageDoesNot) {
    Stall(Ids[0]);
    Enter();
    const Ref<SceneTransition> firstRun = Loading();
    // Losing the network and getting the same one back must keep the run, so each state is given
    // two seconds of game time and a frame to cause a restart.
    for (const auto network :
         {NetworkReachability::NotReachable, NetworkReachability::LocalArea, NetworkReachability::NotReachable}) {
        Phone->Network = network;
        Hurry(2);
        Step();
        ASSERT_TRUE(firstRun);
    }

    ServeEverything();
    // The last state was an outage, so the new network has to be compared with the one in use
    // before it.
    Phone->Network = NetworkReachability::Carrier;
    Until([&] { return !firstRun; }, "a new run", 1.1f);
    UntilScene(StoryScene);
}

/// Where a CDN that takes the connection falls silent.
enum class Silence { BeforeTheHandshake, AfterTheHandshake };

/// The pull zone is behind a port that holds its connections until it is opened, and the CDN may say nothing even then.
/// The probe page answers throughout. Requests take their real time.
class SilentCdnTest : public LoadingRunTest, public testing::WithParamInterface<Silence> {
protected:
    SilentCdnTest() {
        WorkPatience = std::chrono::duration<float>(FrameSeconds);
        // Set in the constructor because the game launches later, in SetUp. Bundle requests now go
        // through the relay, while the probe page is reached directly.
        Settings.Cdn.PullZoneSuffix = fmt::format(".localhost:{}", Door.Port());
        if (GetParam() == Silence::AfterTheHandshake) {
            Door.Open();
            // With the door open the connection succeeds, and the silence begins at the request
            // instead.
            Server.Handle("/content/", Server.Silent(Served()));
        }
    }

    // Lifts both kinds of silence, so the test body need not know which one it runs with.
    void Heal() {
        Door.Open();
        ServeEverything();
    }

    // Server belongs to the base class and is built first, so its port is known here.
    TcpRelay Door{Server.Port()};
};

TEST_P(SilentCdnTest, IsToldAtTheFirstCheckForAStallAndRetryFetchesOnceItAnswers) {
    Enter();
    const float entered = Time().Elapsed();
    Until([this] { return IsShown("WeakInternet"); }, "the weak-connection notice",
          FileNetworkServices::WaitForCheckBinary + 5);
    // The wait above allows five seconds beyond the check so that a late notice fails here, on the
    // one-second limit, and not as a timeout.
    EXPECT_LE(Time().Elapsed() - entered, FileNetworkServices::WaitForCheckBinary + 1);
    EXPECT_EQ(Logged.Count("Fail to download from"), 0) << "an attempt was given up before the check";

    Heal();
    Tap("Retry");
    UntilScene(StoryScene);
}

// The function at the end names each case after its value, so a failing run shows where the
// silence began and not just an index.
INSTANTIATE_TEST_SUITE_P(, SilentCdnTest, testing::Values(Silence::BeforeTheHandshake, Silence::AfterTheHandshake),
                         [](const testing::TestParamInfo<Silence>& info) {
                             return info.param == Silence::BeforeTheHandshake ? "BeforeTheHandshake"
                                                                              : "AfterTheHandshake";
                         });

} // namespace
} // namespace dusk
