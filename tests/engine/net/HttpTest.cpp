/*
 * Runs the engine's HTTP client against a scripted local server and checks what arrives on both
 * sides. Send appends the response to Answers on the main thread, Await steps the engine until the
 * handle is done and takes the newest entry, and Fetch joins the two. No other request may
 * therefore be answered while one is awaited. Blocking requests take another path: they run on the
 * task pool and hand their response back through a future.
 */
#include "engine/net/Http.h"

#include "engine/core/TaskPool.h"
#include "engine/host/Application.h"
#include "support/EngineFixture.h"
#include "support/ScopedVariable.h"
#include "support/TcpRelay.h"
#include "support/TestServer.h"

#include <future>

namespace dusk {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class HttpTest : public EngineFixture {
protected:
    HttpTest() { Http().TrustCertificate(Server.Settings().TrustedCertificate); }

    HttpHandle Send(HttpRequest request) {
        return Http().Send(std::move(request), [this, mainThread = std::this_thread::get_id()](HttpResponse response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            Answers.push_back(std::move(response));
        });
    }

    HttpResponse Await(const HttpHandle& handle) {
        RunUntil([&] { return handle.IsDone(); });
        // This relies on the callback having run by the time IsDone turns true; otherwise back()
        // would give an older answer or read an empty vector.
        return Answers.back();
    }

    HttpResponse Fetch(HttpRequest request) { return Await(Send(std::move(request))); }

    /// Starts a blocking request on the pool, and returns once the server is stalling it.
    std::future<HttpResponse> StallOnThePool(HttpClient& client) {
        // Requests of earlier calls stay in the server's list, so the count is taken first and the
        // wait below is for one more.
        const std::size_t earlier = Server.Requests().size();
        Server.On("/slow", {Server.Stalled("0123456789")});
        // A packaged_task can be moved but not copied; sharing it keeps the closure given to the
        // pool copyable and the task alive until it has run.
        auto task = std::make_shared<std::packaged_task<HttpResponse()>>(
            [&] { return client.Send({.Url = Server.Url("/slow")}); });
        auto response = task->get_future();
        Tasks().Run([task] { (*task)(); });
        RunUntil([&] { return Server.Requests().size() > earlier; });
        return response;
    }

    TestServer Server;
    std::vector<HttpResponse> Answers;
};

TEST_F(HttpTest, CarriesMethodsHeadersAndBytesBothWaysPastAnyProxy) {
    // A request that obeyed this proxy would go to port 1 instead of the server and fail. Pointing
    // no_proxy at another host keeps an inherited value from exempting the server and hiding that.
    const ScopedVariable proxy("https_proxy", "http://127.0.0.1:1");
    const ScopedVariable noExceptions("no_proxy", "example.org");
    const Bytes large(2'000'000, '\0');
    const std::string name = "/a b?#%Я";
    Server.Handle("/echo", [](const ServerRequest& request) { return ServerAnswer{.Body = request.Body}; });

    // The longest timeout must not overflow on its way to a finer unit: 2147483647 seconds are far
    // more milliseconds than an int can hold.
    const HttpResponse echoed = Fetch({.Method = HttpMethod::Put,
                                       .Url = Server.Url("/echo" + EscapeUrlSegment(name)),
                                       .Headers = {{"Content-Type", "application/json"}},
                                       .Body = large,
                                       .TimeoutSeconds = std::numeric_limits<int>::max()});
    EXPECT_TRUE(echoed.IsSuccess() && echoed.Body == large) << echoed.Error;
    EXPECT_TRUE(Fetch({.Method = HttpMethod::Post, .Url = Server.Url("/echo")}).IsSuccess());

    const std::vector<ServerRequest> seen = Server.Requests();
    EXPECT_EQ(seen.at(0).Method, "PUT");
    EXPECT_EQ(seen.at(0).Path, "/echo" + name);
    EXPECT_EQ(seen.at(0).Header("content-type"), "application/json");
    EXPECT_EQ(seen.at(1).Method, "POST");
    for (const ServerRequest& request : seen) {
        EXPECT_EQ(request.Header("user-agent"), "Duskmirror/" + App().Version);
    }
    EXPECT_THAT(App().Version, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST_F(HttpTest, EachFailureSaysWhy) {
    const TestServer stranger;
    std::optional<TestServer> stopped(std::in_place);
    // The URL is read while the server still runs; after the reset nothing listens there, so
    // connecting fails.
    const std::string stoppedUrl = stopped->Url("/");
    stopped.reset();
    Server.On("/missing", {{.Status = 404}});

    EXPECT_EQ(DescribeFailure(Fetch({.Url = Server.Url("/missing")})), "HTTP status 404");
    EXPECT_THAT(DescribeFailure(Fetch({.Url = stranger.Url("/")})), HasSubstr("certificate"));
    EXPECT_THAT(DescribeFailure(Fetch({.Url = stoppedUrl})), HasSubstr("connect"));
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyButHalfAnAnswerIsNone) {
    // Requests to one path use up its answers in order: the 500 goes to the first, the cut one to
    // the loop's pass with timeout 0, and the stalled one to the pass with a one-second limit.
    Server.On("/file", {{.Status = 500, .Body = "why"}, TestServer::Cut("0123456789"), Server.Stalled("0123456789")});

    const HttpResponse refused = Fetch({.Url = Server.Url("/file")});
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.Status, 500);
    EXPECT_EQ(refused.Body, "why");

    for (const int timeout : {0, 1}) {
        const HttpResponse partial = Fetch({.Url = Server.Url("/file"), .TimeoutSeconds = timeout});
        EXPECT_EQ(partial.Status, 0);
        EXPECT_EQ(partial.Body, "");
        EXPECT_NE(partial.Error, "");
    }
}

TEST_F(HttpTest, ARequestsOwnTimeOutAlsoEndsAConnectionThatNeverOpens) {
    const TcpRelay held(Server.Port());
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response =
        Fetch({.Url = fmt::format("https://localhost:{}/", held.Port()), .TimeoutSeconds = 1});
    EXPECT_THAT(response.Error, HasSubstr("timed out"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // The relay counts on a thread of its own, which a loaded machine may not yet have run.
    RunUntil([&] { return held.Accepted() > 0; });
    // Exactly one connection means that the request was not tried again after its time ran out.
    EXPECT_EQ(held.Accepted(), 1);
}

TEST_F(HttpTest, NothingUnsafeOrOfflineReachesAServer) {
    const TestServer stranger;
    EXPECT_THAT(Fetch({.Url = stranger.Url("/")}).Error, HasSubstr("certificate"));
    EXPECT_THAT(Fetch({.Url = "http://localhost/"}).Error, HasSubstr("Protocol"));
    EXPECT_THAT(Fetch({.Url = "file:///etc/passwd"}).Error, HasSubstr("Protocol"));
    // Sent as it stands, the value would end its line after "a" and add a second header, Admin.
    EXPECT_THAT(Fetch({.Url = Server.Url("/"), .Headers = {{"Token", "a\r\nAdmin: yes"}}}).Error,
                HasSubstr("line break"));

    Phone->Network = NetworkReachability::NotReachable;
    const HttpHandle offline = Send({.Url = Server.Url("/")});
    // Even a failure known at once is not delivered inside Send; it comes while Await steps.
    EXPECT_FALSE(offline.IsDone());
    EXPECT_EQ(Await(offline).Error, "No connection");

    EXPECT_THAT(stranger.Requests(), IsEmpty());
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(HttpTest, AStalledRequestOutlivesItsSceneHoldsUpNoOtherAndEndsOnceWhenCancelled) {
    Server.On("/slow", {Server.Stalled("0123456789")});
    const HttpHandle slow = Send({.Url = Server.Url("/slow")});
    RunUntil([&] { return slow.DownloadedBytes() == 5; });
    LoadScene("[]");
    EXPECT_TRUE(Fetch({.Url = Server.Url("/")}).IsSuccess());
    EXPECT_TRUE(Running->IsBusy());

    slow.Cancel();
    EXPECT_EQ(Await(slow).Error, "Cancelled");
    slow.Cancel();
    Step();
    // The quick request and the cancelled one have an answer each; the second Cancel and the extra
    // step add none.
    EXPECT_EQ(Answers.size(), 2);
    EXPECT_FALSE(Running->IsBusy());
}

TEST_F(HttpTest, ABlockedTaskIsReleasedByCancellingAndByQuitting) {
    HttpClient client;
    auto cancelled = StallOnThePool(client);
    client.CancelAll();
    EXPECT_EQ(cancelled.get().Error, "Cancelled");
    EXPECT_TRUE(client.Send({.Url = Server.Url("/")}).IsSuccess());

    auto abandoned = StallOnThePool(client);
    Send({.Url = Server.Url("/slow")});
    // Quitting also ends a request of a client that the test itself owns, so no pool thread stays
    // blocked. The callback of the request sent from the main thread is not called.
    Running.reset();
    EXPECT_EQ(abandoned.get().Error, "Cancelled");
    EXPECT_THAT(Answers, IsEmpty());
}

TEST_F(HttpTest, ARedirectNeverCarriesASecretLeavesHttpsOrGoesOnForEver) {
    Server.On("/moved", {{.Status = 307, .Location = Server.Url("/file")}});
    Server.On("/plain", {{.Status = 307, .Location = "http://localhost/"}});
    Server.On("/circle", {{.Status = 307, .Location = Server.Url("/circle")}});
    Server.On("/file", {{.Body = "bytes"}});

    // A 307 asks for the same method and body at the new address. A request with headers of its
    // own or a body is not followed there and gets the 307 itself as its answer.
    EXPECT_EQ(Fetch({.Url = Server.Url("/moved"), .Headers = {{"Auth-Secret", "hush"}}}).Status, 307);
    EXPECT_EQ(Fetch({.Method = HttpMethod::Post, .Url = Server.Url("/moved"), .Body = "hush"}).Status, 307);
    // This has to precede the bare request below, which does reach /file.
    EXPECT_THAT(Server.Requests("/file"), IsEmpty());

    EXPECT_EQ(Fetch({.Url = Server.Url("/moved")}).Body, "bytes");
    EXPECT_THAT(Fetch({.Url = Server.Url("/plain")}).Error, HasSubstr("Protocol"));
    EXPECT_THAT(Fetch({.Url = Server.Url("/circle")}).Error, HasSubstr("redirects"));
}

} // namespace
} // namespace dusk
