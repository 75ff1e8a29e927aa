/*
 * Runs uploads, downloads and a stop of the provider against servers on the same machine.
 * Downloads leave their outcome in Events, which Download returns after letting the work settle.
 * Uploads and existence checks call back on a worker instead, so Await waits for them through a
 * future.
 */
#include "content/extras/BunnyProviderV4.h"

#include "content/download/DownloadFixture.h"
#include "sandbox/servers/LocalServices.h"
#include "support/FullDisk.h"

#include <future>

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BunnyProviderV4ThreadsTest : public DownloadFixture {
protected:
    BunnyProviderV4ThreadsTest() { Provider.InitIfNeed(); }

    void StartDownload(const std::string& id = Id) {
        // Starting afresh lets each expectation name the events of one download alone.
        Events.clear();
        Provider.DownloadFile(
            id, [this](bool success, IFileNetworkProvider&) { Events.emplace_back(success ? "true" : "false"); },
            Note("not saved"), Note("weak"));
    }

    std::vector<std::string> Download() {
        StartDownload();
        Settle();
        return Events;
    }

    /// The outcome of an operation that calls back on its worker.
    bool Await(void (IFileNetworkProvider::*operation)(const std::string&, OutcomeCallback)) {
        // The callback shares the promise, which therefore outlives set_value even when Await has
        // already returned with the answer.
        const auto outcome = std::make_shared<std::promise<bool>>();
        std::future<bool> answer = outcome->get_future();
        (Provider.*operation)(Id, [outcome](bool success) { outcome->set_value(success); });
        // This blocks the test's own thread, so an operation that called back through the main
        // loop would never be answered.
        return answer.get();
    }

    BunnyProviderV4 Provider;
};

TEST_F(BunnyProviderV4ThreadsTest, UploadsToTheLocalCdnAndDownloadsWhatItSent) {
    const LocalServices cdn({Data / "services", Data / "nothing shipped"}, *Clock);
    Provide<Deployment>(cdn.Settings());
    Http().TrustCertificate(cdn.Settings().TrustedCertificate);
    // The constructor has called this already, but before the settings of the local server were
    // provided.
    Provider.InitIfNeed();

    // Nothing has been shipped yet, so there is no file to send: the upload fails with one logged
    // error, and the server does not have the file either.
    EXPECT_FALSE(Await(&IFileNetworkProvider::UploadFile));
    EXPECT_THAT(Logged.TakeErrors(), testing::SizeIs(1));
    EXPECT_FALSE(Await(&IFileNetworkProvider::CheckIfFileExists));

    Ship(Contents);
    EXPECT_TRUE(Await(&IFileNetworkProvider::UploadFile));
    EXPECT_TRUE(Await(&IFileNetworkProvider::CheckIfFileExists));
    EXPECT_THAT(Download(), ElementsAre("true"));
    EXPECT_EQ(ReadFile(CacheFile()), Contents);
}

TEST_F(BunnyProviderV4ThreadsTest, EveryFailureEndsTheDownload) {
    // The replies stand in the order of the downloads below: an error status, a body cut short,
    // and a whole body that fails only at being saved.
    Server.On(ServerPath, {{.Status = 500}, TestServer::Cut(Contents), {.Body = Contents}});
    EXPECT_THAT(Download(), ElementsAre("weak", "false"));
    EXPECT_THAT(Download(), ElementsAre("false"));

    const FullDisk full(AssetBundlePath::Cache());
    EXPECT_THAT(Download(), ElementsAre("not saved", "false"));

    // There is no Settle here, because an id that leads out of the folder is refused before the
    // call returns.
    StartDownload("../outside");
    EXPECT_THAT(Events, ElementsAre("false"));
    EXPECT_THAT(Logged.TakeErrors(), testing::SizeIs(1));
}

TEST_F(BunnyProviderV4ThreadsTest, AStoppedDownloadCallsNothingAndLaterOnesWork) {
    Server.On(ServerPath, {Server.Stalled(Contents), {.Body = Contents}});
    StartDownload();
    // Waiting for the request makes sure that Stop meets a download under way and not one that has
    // yet to begin.
    RunUntil([&] { return !Server.Requests().empty(); });
    BunnyProviderV4::Stop();
    // A late callback gets its chance to arrive here; without this the empty list would prove
    // little.
    Settle();
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_THAT(Download(), ElementsAre("true"));
}

} // namespace
} // namespace dusk
