/*
 * Drives the bundle downloader against a local test server and records its callbacks as words in
 * Events, so a test checks their order and number at once. A server path gets a list of answers
 * that are used in turn, the last one repeating. Settle runs game time long enough for restarts,
 * while RunUntil stops at a chosen moment. Results are then judged by the events, the requests the
 * server saw, the cache file and the log.
 */
#include "content/download/FileNetworkServices.h"

#include "content/download/DownloadFixture.h"
#include "framework/files/ForceFileUtils.h"
#include "support/FullDisk.h"

namespace dusk {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Longer than all the pauses between one request's restarts.
constexpr int AllRestartsSeconds = 20;

class FileNetworkServicesTest : public DownloadFixture {
protected:
    // Clears earlier events, so a test with several downloads judges each alone. An empty md5
    // means that no hash is compared.
    void Download(const std::string& md5, const std::string& id = Id) {
        Events.clear();
        Downloads->DownloadFile(id, md5, NoteOutcome(), Note("not saved"), Note("not loaded"), Note("weak"));
    }

    OutcomeCallback NoteOutcome() {
        return [this](bool success) { Events.emplace_back(success ? "true" : "false"); };
    }

    const std::string Hash = AssetBundlePath::BytesToHash(Contents);
    // Optional so that a test can destroy the service in the middle of a transfer.
    std::optional<FileNetworkServices> Downloads{std::in_place};
};

TEST_F(FileNetworkServicesTest, OnlyACachedCopyThatPassesSparesTheDownload) {
    Server.On(ServerPath, {{.Body = Contents}});
    // Cached bytes, expected md5, and whether a request must follow. Without an md5 the five bytes
    // of stale are accepted but the single byte x is not; with one, the same stale bytes are
    // fetched again.
    const std::vector<std::tuple<Bytes, std::string, bool>> cases = {
        {Contents, Hash, false}, {"stale", "", false}, {"stale", Hash, true}, {"x", "", true}};
    for (const auto& [cached, md5, isFetched] : cases) {
        WriteFileAtomically(CacheFile(), cached);
        const std::size_t before = Server.Requests().size();
        Download(md5);
        Settle();
        EXPECT_THAT(Events, ElementsAre("true"));
        EXPECT_THAT(Server.Requests(), SizeIs(before + isFetched));
        EXPECT_EQ(ReadFile(CacheFile()), isFetched ? Contents : cached);
    }
}

TEST_F(FileNetworkServicesTest, OutlastsErrorsACutBodyAndWrongBytes) {
    // Four bad answers and then a good one, so success takes exactly five requests, with one
    // logged reason for each failure.
    Server.On(ServerPath, {{.Status = 404, .Body = "not here"},
                           {.Status = 500},
                           TestServer::Cut(Contents),
                           {.Body = "wrong bytes"},
                           {.Body = Contents}});
    Download(Hash);
    Settle(AllRestartsSeconds);

    EXPECT_THAT(Events, ElementsAre("true"));
    EXPECT_EQ(ReadFile(CacheFile()), Contents);
    ASSERT_THAT(Server.Requests(ServerPath), SizeIs(5));
    // A plain download must not send the key that uploads carry.
    EXPECT_EQ(Server.Requests(ServerPath)[0].Header("accesskey"), "");
    for (const char* reason : {"</color> HTTP status 404", "</color> HTTP status 500", "</color> transfer closed",
                               "Wrong File md5 after download"}) {
        EXPECT_EQ(Logged.Count(reason), 1) << reason;
    }
}

TEST_F(FileNetworkServicesTest, RestartsPauseAndRunOutLeavingNoBadFile) {
    const std::vector<std::pair<ServerAnswer, std::string>> cases = {
        {{.Status = 404, .Body = "not here"}, ""}, {TestServer::Cut(Contents), ""}, {{.Body = "wrong bytes"}, Hash}};
    for (const auto& [answer, md5] : cases) {
        Server.On(ServerPath, {answer});
        const std::size_t before = Server.Requests(ServerPath).size();
        Download(md5);
        // Idle here means that the first attempt has ended and the pause before the restart is
        // running, so only one request has come.
        RunUntil([&] { return !Running->IsBusy(); });
        EXPECT_THAT(Server.Requests(ServerPath), SizeIs(before + 1));

        Settle(AllRestartsSeconds);
        EXPECT_THAT(Events, ElementsAre("not loaded"));
        // The first attempt is not a restart, hence the extra 1. Requests from earlier rounds
        // remain in the list, hence the count taken before.
        EXPECT_THAT(Server.Requests(ServerPath), SizeIs(before + 1 + FileNetworkServices::MaxRestarts));
        EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    }
}

TEST_F(FileNetworkServicesTest, GivesUpAtOnceWhenTheProbePageDoesNotAnswer) {
    Server.On("/", {{.Status = 503}});
    Download(Hash);
    // This time would hold all the restarts, so the single request shows that none was made, not
    // that none was due yet.
    Settle(AllRestartsSeconds);
    EXPECT_THAT(Events, ElementsAre("not loaded"));
    EXPECT_THAT(Server.Requests(ServerPath), SizeIs(1));
}

TEST_F(FileNetworkServicesTest, AnEmptyDownloadIsNoSuccessAndIsLoggedWithWhatCame) {
    // One default answer: status 200 with no body. It ends in false, unlike a download that runs
    // out of restarts, which ends in not loaded.
    Server.On(ServerPath, {{}});
    Download("");
    Settle();
    EXPECT_THAT(Events, ElementsAre("false"));
    for (const std::string& reason : {fmt::format("{}</color> HTTP status 200, 0 bytes", CacheFile().string()),
                                      fmt::format("Nothing stored from: BunnyProviderV2 {}", Id)}) {
        EXPECT_EQ(Logged.Count(reason), 1) << reason;
    }
}

TEST_F(FileNetworkServicesTest, AStallIsReportedNowAndThenAndTheTransferGoesOn) {
    Server.On(ServerPath, {Server.Stalled(Contents)});
    Download(Hash);
    // The checks fall at 39, 59, 129 and 149 seconds in total. The first report must come between
    // 39 and 59 and the second between 129 and 149, so the gap between reports is longer than the
    // wait for the first.
    RunFor(39);
    EXPECT_THAT(Events, IsEmpty());
    RunFor(20);
    EXPECT_THAT(Events, ElementsAre("weak"));
    RunFor(70);
    EXPECT_THAT(Events, ElementsAre("weak"));
    RunFor(20);
    EXPECT_THAT(Events, ElementsAre("weak", "weak"));

    Server.Resume();
    Settle(200);
    EXPECT_THAT(Events, ElementsAre("weak", "weak", "true"));
    EXPECT_THAT(Server.Requests(ServerPath), SizeIs(1));
}

TEST_F(FileNetworkServicesTest, AFullDiskIsReportedAndTheDownloadSucceedsOnceThereIsRoom) {
    Server.On(ServerPath, {{.Body = Contents}});
    {
        // The disk has room again when this block ends. Until then the save fails and leaves no
        // partial file behind; a later attempt succeeds without a second report.
        const FullDisk full(AssetBundlePath::Cache());
        Download(Hash);
        RunUntil([&] { return !Events.empty(); });
        EXPECT_TRUE(std::filesystem::is_empty(CacheFile().parent_path()));
    }
    Settle(AllRestartsSeconds);
    EXPECT_THAT(Events, ElementsAre("not saved", "true"));
}

TEST_F(FileNetworkServicesTest, AWriteThatFailsTwiceOverEndsItsAttemptOnce) {
    struct NoPause : ForceFileUtils::IPause {
        void Sleep(std::chrono::milliseconds) override {}
    };
    Provide<ForceFileUtils::IPause, NoPause>();
    // With the probe failing no restart follows, so the events of the one failed attempt stand
    // alone.
    Server.On("/", {{.Status = 503}});
    Server.On(ServerPath, {{.Body = Contents}});
    Download(Hash);
    // A folder in the file's place can be neither deleted nor written over.
    std::filesystem::create_directories(CacheFile() / "in the way");
    Settle();
    EXPECT_THAT(Events, ElementsAre("not saved", "not loaded"));
}

TEST_F(FileNetworkServicesTest, IdsCannotLeaveTheCacheOrReshapeTheAddress) {
    WriteFileAtomically(Data / "victim", "precious");
    for (const std::string& id : {std::string("../../victim"), std::string(R"(fourth\..\..\..\victim)"),
                                  (Data / "victim").string(), std::string("fourth/"), std::string()}) {
        Download(Hash, id);
        // Read without running a frame: the refusal is reported within the call itself.
        EXPECT_THAT(Events, ElementsAre("false")) << id;
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("is not a bundle id")));
    }
    EXPECT_EQ(ReadFile(Data / "victim"), "precious");

    Server.On("/content/", {{.Body = Contents}});
    Download(Hash, "common/a b?c#d%2e");
    Settle();
    EXPECT_THAT(Events, ElementsAre("true"));
    // The marks ?, # and % reach the server as part of the path, so nothing is cut off as a query
    // and %2e is not read as a dot. As this is the only request, the refused ids sent none.
    EXPECT_THAT(Server.Requests(),
                ElementsAre(testing::Field(&ServerRequest::Path, "/content/android/common/a b?c#d%2e")));
}

TEST_F(FileNetworkServicesTest, AForgedIdStaysEscapedInEveryLineOfADownload) {
    // The id names the cache file, so it is kept to what a file name may hold.
    const std::string forged = "fourth/" + std::string(LogCapture::Forgery);
    // Up to the letter that the cache's path puts in lower case.
    const std::string escaped = R"(fourth/\n2031-04-09 17:05:03.000 error forged\r\x1B[2)";
    // Each round ends differently to bring out other log lines: an error with the probe down, an
    // empty body, wrong bytes followed by good ones, and last an id that is refused.
    Server.On("/", {{.Status = 503}});
    Server.On("/content/", {{.Status = 404}});
    Download(Hash, forged);
    Settle();
    EXPECT_THAT(Events, ElementsAre("not loaded"));
    Server.On("/content/", {{}});
    Download(Hash, forged);
    Settle();
    EXPECT_THAT(Events, ElementsAre("false"));
    // The probe must answer again, or the wrong bytes would end the download without a restart.
    Server.On("/", {{}});
    Server.On("/content/", {{.Body = "wrong bytes"}, {.Body = Contents}});
    Download(Hash, forged);
    Settle(AllRestartsSeconds);
    EXPECT_THAT(Events, ElementsAre("true"));
    Download(Hash, "../" + std::string(LogCapture::Forgery) + std::string(200'000, 'n'));
    EXPECT_THAT(Events, ElementsAre("false"));
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(AllOf(HasSubstr("\"../" + std::string(LogCapture::EscapedForgery)),
                                                       HasSubstr(" more bytes\" is not a bundle id"))));

    for (const char* line : {"Start Download File", "Fail Download File", "Fail to download from",
                             "Empty Download File", "Nothing stored from", "Wrong File md5", "Success download from"}) {
        EXPECT_THAT(Logged.Lines(line), Contains(HasSubstr(escaped))) << line;
    }
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

TEST_F(FileNetworkServicesTest, AForgedMd5AndTheIdOfACheckAreLoggedEscaped) {
    const std::string forged(LogCapture::Forgery);
    const std::string escaped(LogCapture::EscapedForgery);
    Server.On("/", {{.Body = Contents}});
    Download(forged);
    Settle(AllRestartsSeconds);
    Downloads->CheckIfFileExists("fourth/" + forged, NoteOutcome());
    Settle();
    // A check does not clear Events, so the outcome of the download still comes first.
    EXPECT_THAT(Events, ElementsAre("not loaded", "true"));
    // Each line that quotes one of them, as it reads up to the quote.
    for (const std::string& line :
         {"Expected: " + escaped, "BunnyProviderV2 fourth/" + escaped, "Success fourth/" + escaped}) {
        EXPECT_THAT(Logged.Lines(line), Not(IsEmpty())) << line;
    }
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

TEST_F(FileNetworkServicesTest, ADestroyedServiceStopsItsDownloadsAndCallsNothing) {
    Server.On(ServerPath, {Server.Stalled(Contents)});
    Download(Hash);
    // Waits for the request to arrive, so the service is destroyed with a transfer really under
    // way.
    RunUntil([&] { return !Server.Requests().empty(); });
    Downloads.reset();
    // Sixty seconds reach past the first stall report, so a surviving callback would show.
    Settle(60);
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(FileNetworkServicesTest, UploadsRetryAndCarryTheAccessKey) {
    Ship(Contents);
    // Used in order: 500 fails the upload, 201 completes its retry, then 200 and 404 answer the
    // two checks as present and absent.
    Server.On(ServerPath, {{.Status = 500}, {.Status = 201}, {.Status = 200}, {.Status = 404}});
    Downloads->UploadFile(Id, NoteOutcome());
    Settle();
    for (int check = 0; check < 2; ++check) {
        Downloads->CheckIfFileExists(Id, NoteOutcome());
        Settle();
    }

    EXPECT_THAT(Events, ElementsAre("true", "true", "false"));
    // Index 1 is the retry, which must carry the key and the whole body again.
    const ServerRequest upload = Server.Requests().at(1);
    EXPECT_EQ(upload.Method, "PUT");
    EXPECT_EQ(upload.Path, "/" + Deployed().Cdn.Zone + ServerPath);
    EXPECT_EQ(upload.Header("accesskey"), Deployed().Cdn.AccessKey);
    EXPECT_EQ(upload.Body, Contents);
    EXPECT_EQ(Logged.Count(Deployed().Cdn.AccessKey), 0);
}

TEST_F(FileNetworkServicesTest, AnUploadWithoutItsFileFailsOnceAndSendsNothing) {
    FileNetworkServices twoProviders({"Bunny", "BunnyV3"});
    // The file has no streaming copy here. Even with two providers the caller gets one exception
    // and one false.
    EXPECT_THROW(twoProviders.UploadFile(Id, NoteOutcome()), std::runtime_error);
    Settle();
    EXPECT_THAT(Events, ElementsAre("false"));
    EXPECT_THAT(Server.Requests(), IsEmpty());
    EXPECT_THAT(Logged.TakeErrors(), testing::Contains("Not uploaded file!"));
    EXPECT_THROW(FileNetworkServices({"Other"}), std::invalid_argument);
}

} // namespace
} // namespace dusk
