#include "sandbox/servers/LoopbackServer.h"

#include "sandbox/servers/Connections.h"
#include "support/HandMadeClient.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <mutex>
#include <regex>
#include <system_error>
#include <thread>

namespace dusk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::StartsWith;

/// Thrown by nothing that the server expects.
struct Unforeseen {};

/// The numbers that the log's lines with this text count, added up.
int Counted(const LogCapture& log, std::string_view text, const std::regex& number) {
    int sum = 0;
    for (const std::string& line : log.Lines(text)) {
        std::smatch found;
        if (std::regex_search(line, found, number)) {
            sum += std::stoi(found[1]);
        }
    }
    return sum;
}

/// How many threads this process runs.
std::size_t Threads() {
    const std::filesystem::directory_iterator threads("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(threads), end(threads)));
}

/// The whole answer, however the connection ends.
std::string AnswerTo(int port, const std::string& request) {
    HandMadeClient client(port);
    client.Send(request);
    std::string answer;
    for (std::string line = client.StatusLine(); !line.empty(); line = client.StatusLine()) {
        answer += line;
    }
    return answer;
}

/// A server of its own, with its deadlines and its check as the test sets them, that records what it is asked.
class LoopbackServerTest : public testing::Test {
protected:
    /// Far apart, so that no busy machine can take one for another.
    static constexpr std::chrono::milliseconds Short = 300ms;
    static constexpr std::chrono::milliseconds Long = 60s;

    /// Without a handler, it answers every request with 200.
    void Start(LoopbackServer::Admission admission, LoopbackServer::Handler handler = nullptr) {
        Server.emplace(
            Folder / "server", 0,
            [this, handler](const ServerRequest& request) {
                {
                    const std::scoped_lock held(_lock);
                    _handled.push_back(request);
                }
                return handler ? handler(request) : ServerAnswer{};
            },
            std::move(admission));
    }

    int Port() const { return std::stoi(Server->Host().substr(Server->Host().find(':') + 1)); }

    std::vector<ServerRequest> Handled() const {
        const std::scoped_lock held(_lock);
        return _handled;
    }

    int CutsCounted() const { return Counted(Logged, "slow or surplus connections", std::regex("cut (\\d+) ")); }

    LogCapture Logged;
    TempFolder Folder;

private:
    mutable std::mutex _lock;
    std::vector<ServerRequest> _handled;

protected:
    /// Last, so that it stops before what its handler uses is gone.
    std::optional<LoopbackServer> Server;
};

/// What the server's threads count together, for the thread sanitizer's run as well.
using LoopbackServerThreads = LoopbackServerTest;

TEST_F(LoopbackServerTest, TheDocumentedDeadlinesAreTheDefaults) {
    const LoopbackServer::Patience patience;
    EXPECT_EQ(patience.Head, 5s);
    EXPECT_EQ(patience.Request, 10s);
    EXPECT_EQ(patience.Answer, 10s);
}

TEST_F(LoopbackServerTest, AClientThatNeverBeginsItsHandshakeIsCutAtTheHeadsDeadline) {
    Start({.Wait = {.Head = Short, .Request = Long, .Answer = Long}});
    const auto start = Clock::now();
    const int silent = ConnectTo(Port());
    char received = 0;
    // Not left to the client's own patience, which is shorter than the whole request's deadline.
    EXPECT_EQ(recv(silent, &received, 1, 0), 0);
    EXPECT_GE(Clock::now() - start, Short);
    close(silent);
}

TEST_F(LoopbackServerTest, AHeadMustBeInByItsOwnDeadline) {
    Start({.Wait = {.Head = Short, .Request = Long, .Answer = Long}});
    const auto start = Clock::now();
    HandMadeClient client(Port());
    ASSERT_TRUE(client.Send("GET / HTTP/1.1\r\nHost: localhost\r\n"));
    EXPECT_TRUE(client.AwaitEnd()) << "not cut before the client's patience ran out";
    EXPECT_GE(Clock::now() - start, Short);
    EXPECT_TRUE(Handled().empty());
}

TEST_F(LoopbackServerTest, ABodyHasTheWholeRequestsDeadline) {
    // The head must be in before its deadline however busy the machine, and the body is cut well after it.
    constexpr auto head = 1s;
    constexpr auto whole = 2500ms;
    Start({.Wait = {.Head = head, .Request = whole, .Answer = Long}});
    const auto start = Clock::now();
    HandMadeClient client(Port());
    ASSERT_TRUE(client.Send("POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 10\r\n\r\nhalf"));
    EXPECT_TRUE(client.AwaitEnd());
    EXPECT_GE(Clock::now() - start, whole);
    EXPECT_TRUE(Handled().empty());
}

TEST_F(LoopbackServerThreads, CountsEveryConnectionThatItCutsOnce) {
    Start({.Wait = {.Head = 1s, .Request = Long, .Answer = Long}});
    // The last are refused at once, the others cut at the head's deadline.
    std::vector<int> silent(Connections::MaxThreads + 3);
    std::ranges::generate(silent, [this] { return ConnectTo(Port()); });
    for (const int connection : silent) {
        char received = 0;
        EXPECT_EQ(recv(connection, &received, 1, 0), 0);
    }
    std::ranges::for_each(silent, close);
    // The count that waits for its interval is logged as the server stops.
    Server.reset();
    EXPECT_EQ(CutsCounted(), Connections::MaxThreads + 3);
}

TEST_F(LoopbackServerThreads, TheCutsAreLoggedWithinTheIntervalOfTheLastAndNoMoreOften) {
    constexpr auto interval = 300ms;
    Connections connections(interval);
    const std::size_t threads = Threads();
    const auto start = Clock::now();
    for (int cut = 0; cut < 3; ++cut) {
        connections.CountCut();
    }
    // So that the count comes also when no thread can be made.
    EXPECT_EQ(Threads(), threads) << "a thread was made to count";
    const auto giveUp = start + std::chrono::seconds(ClientPatience.tv_sec);
    while (CutsCounted() < 3 && Clock::now() < giveUp) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GE(Clock::now() - start, interval);
    EXPECT_EQ(CutsCounted(), 3);
    EXPECT_EQ(Logged.Count("slow or surplus connections"), 2);
}

// Only a process that may make no more threads meets this, and the tests run as root, whom no limit holds.
TEST_F(LoopbackServerThreads, AConnectionWithoutAThreadIsCutAndCountedAtMostOnceAnInterval) {
    constexpr auto interval = 300ms;
    constexpr int refused = 4;
    Connections connections(interval, [](const Action&) -> std::future<void> {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    const auto start = Clock::now();
    for (int index = 0; index < refused; ++index) {
        std::array<int, 2> ends{};
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
        bool isLetIn = true;
        connections.Start([&] { isLetIn = connections.Watch(ends[0]); });
        char byte = 0;
        EXPECT_FALSE(isLetIn);
        EXPECT_EQ(recv(ends[1], &byte, 1, MSG_DONTWAIT), 0) << "the connection was not cut";
        close(ends[0]);
        close(ends[1]);
    }
    const auto unthreaded = [this] { return Counted(Logged, "had no thread for", std::regex("for (\\d+) ")); };
    const auto giveUp = start + std::chrono::seconds(ClientPatience.tv_sec);
    while (unthreaded() < refused && Clock::now() < giveUp) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(unthreaded(), refused);
    EXPECT_EQ(Logged.Count("had no thread for"), 2) << "the first at once, the rest when the interval is over";
    EXPECT_THAT(Logged.Lines("had no thread for").back(), HasSubstr("Resource temporarily unavailable"));
}

TEST_F(LoopbackServerThreads, AFailureAfterTheHeadEndsTheConnectionLeavesNoDescriptorAndIsCounted) {
    constexpr int failing = 5;
    Start({.Check = [](const ServerRequest&) -> std::optional<ServerAnswer> { throw Unforeseen{}; }});
    const std::size_t before = OpenSockets();
    {
        std::vector<std::unique_ptr<HandMadeClient>> clients;
        for (int index = 0; index < failing; ++index) {
            clients.push_back(std::make_unique<HandMadeClient>(Port()));
            clients.back()->Send("GET / HTTP/1.1\r\nHost: localhost\r\n\r\n");
        }
        for (const auto& client : clients) {
            EXPECT_TRUE(client->AwaitEnd()) << "neither answered nor ended";
        }
    }
    // The server closes its sockets just after the client sees the end.
    const auto giveUp = Clock::now() + std::chrono::seconds(ClientPatience.tv_sec);
    while (OpenSockets() > before && Clock::now() < giveUp) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(OpenSockets(), before);

    Server.reset();
    EXPECT_EQ(Counted(Logged, "on a failure", std::regex("ended (\\d+) ")), failing);
    EXPECT_THAT(Logged.TakeErrors(),
                testing::AllOf(testing::SizeIs(testing::Le(2)),
                               testing::Each(HasSubstr("connections on a failure, the last: an exception"))));
}

TEST_F(LoopbackServerThreads, WhatAHandlerThrowsReachesNoPeerAndIsCountedAtMostOnceAnInterval) {
    constexpr int failing = 5;
    Start({}, [](const ServerRequest& request) -> ServerAnswer {
        if (request.Path == "/unforeseen") {
            throw Unforeseen{};
        }
        throw std::runtime_error(std::string(LogCapture::Forgery));
    });
    for (int index = 0; index < failing; ++index) {
        const std::string failed = AnswerTo(Port(), "GET /failing HTTP/1.1\r\nHost: localhost\r\n\r\n");
        EXPECT_THAT(failed, StartsWith("HTTP/1.1 500"));
        EXPECT_THAT(failed, testing::Not(HasSubstr("forged")));
        // Ended without an answer, where the library would have answered with 500 and told what was thrown.
        EXPECT_EQ(AnswerTo(Port(), "GET /unforeseen HTTP/1.1\r\nHost: localhost\r\n\r\n"), "");
    }

    Server.reset();
    EXPECT_EQ(Counted(Logged, "failed to answer", std::regex("answer (\\d+) ")), failing);
    EXPECT_EQ(Counted(Logged, "on a failure", std::regex("ended (\\d+) ")), failing);
    EXPECT_THAT(Logged.Lines("failed to answer"),
                testing::AllOf(testing::SizeIs(testing::Le(2)),
                               testing::Each(HasSubstr("the last: std::runtime_error: " +
                                                       std::string(LogCapture::EscapedForgery)))));
    EXPECT_THAT(Logged.TakeErrors(),
                testing::AllOf(testing::SizeIs(testing::Le(2)),
                               testing::Each(HasSubstr("the last: an exception that is no std::exception"))));
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

TEST_F(LoopbackServerTest, AChunkedBodysTrailerIsHeldToTheHeadsBoundsAndGoesNoFurther) {
    Start({});
    const std::string head =
        "POST / HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nthere\r\n0\r\n";
    const auto fields = [](std::size_t count, std::size_t length) {
        std::string all;
        for (std::size_t index = 0; index < count; ++index) {
            all += fmt::format("T-{}: {}\r\n", index, std::string(length, 'v'));
        }
        return all;
    };
    std::string tiny;
    while (tiny.size() < LargestHead - 100) {
        tiny += "T:v\r\n";
    }
    const std::pair<std::string, std::string> cases[] = {
        {fields(MostHeaders, 10), "HTTP/1.1 200"},
        {"T: " + std::string(LargestLine - 5, 'v') + "\r\n", "HTTP/1.1 200"},
        {fields(MostHeaders + 1, 10), "HTTP/1.1 431"},
        {"T: " + std::string(LargestLine - 4, 'v') + "\r\n", "HTTP/1.1 431"},
        {tiny, "HTTP/1.1 431"},
        // Under the bounds of a field and of their number, but over those of a whole head.
        {fields(LargestHead / (LargestLine - 1000) + 1, LargestLine - 1000), "HTTP/1.1 431"},
    };
    for (const auto& [trailer, status] : cases) {
        HandMadeClient client(Port());
        client.Send(head + trailer + "\r\n");
        EXPECT_THAT(client.StatusLine(), StartsWith(status)) << trailer.substr(0, 40);
    }
    // Not a trailer but a chunk's line that does not end.
    HandMadeClient framing(Port());
    framing.Send("POST / HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n5;" +
                 std::string(LargestHead, 'e'));
    EXPECT_THAT(framing.StatusLine(), StartsWith("HTTP/1.1 400"));
    ASSERT_EQ(Handled().size(), 2);
    for (const ServerRequest& request : Handled()) {
        EXPECT_EQ(request.Body, "there");
        EXPECT_FALSE(request.Headers.contains("t"));
        EXPECT_FALSE(request.Headers.contains("t-0"));
    }
}

} // namespace
} // namespace dusk
