/*
 * Checks how TimeSystem gets the service's time and keeps it current. A fetch starts on entering a
 * scene other than index 0, is repeated after growing pauses until a readable time arrives, and
 * then serves the later scenes of the run too. From there the time moves with the fixture's Clock,
 * without further requests.
 */
#include "cloud/time/TimeSystem.h"

#include "CloudFixture.h"
#include "engine/core/DateTimeText.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;

class TimeSystemTest : public CloudFixture {
protected:
    static constexpr const char* TimePath = "get-server-time/";

    TimeSystem& EnterScene(int index) {
        LoadScene(R"([{"name": "Services", "components": {"TimeSystem": {}}}])", {"Test", index});
        return Find<TimeSystem>("Services");
    }

    const DateTime ServerTime = *ParseDateTime("2040-01-02T03:04:05Z");
    // The same moment as ServerTime, in the quotes of a JSON string.
    const ServerAnswer TimeAnswer{.Body = "\"2040-01-02T03:04:05Z\""};
};

TEST_F(TimeSystemTest, FetchesOnceARunAndThenFollowsTheDevicesClock) {
    Server.On(TimePath, {TimeAnswer});
    EXPECT_FALSE(EnterScene(0).IsAvailable());
    Settle();
    EXPECT_TRUE(Server.Requests().empty());

    const TimeSystem& first = EnterScene(1);
    EXPECT_FALSE(first.IsAvailable());
    RunUntil([&] { return first.IsAvailable(); });
    EXPECT_EQ(first.CurrentTime(), ServerTime);
    // No request is needed for this: 03:04:05 plus the hour gives 04:04:05.
    Clock->Advance(1h);
    EXPECT_EQ(first.CurrentTime(), ServerTime + 1h);

    EXPECT_TRUE(EnterScene(2).IsAvailable());
    Settle();
    EXPECT_EQ(Server.Requests().size(), 1);
}

TEST_F(TimeSystemTest, RetriesWithAGrowingPauseAlsoAfterAnUnreadableTime) {
    Server.On(TimePath, {{500}, {.Body = "\"noon\""}, {.Body = ""}, TimeAnswer});
    TimeSystem& time = EnterScene(1);
    std::size_t fetches = 1;
    for (const float pause : {1.0f, 2.0f, 4.0f}) {
        Settle();
        // Asking again during the pause must not bring the next fetch forward.
        time.UpdateTime();
        // With a pause of 1 second, 0.9 pass and the count is still 1; the 0.2 below cross the
        // mark and start the second fetch. fetches++ compares first and then counts up for the
        // next round.
        RunFor(pause - 0.1f);
        EXPECT_FALSE(time.IsAvailable() || Running->IsBusy());
        EXPECT_EQ(Server.Requests().size(), fetches++);
        RunFor(0.2f);
    }
    Settle();
    EXPECT_TRUE(time.IsAvailable());
}

TEST_F(TimeSystemTest, AnAnswerThatIsNoTimeIsLoggedOnceWithItsReason) {
    const std::pair<std::string, std::string> answers[] = {
        {R"({"time": "abc"})", R"(is no date and time: {"time": "abc"})"},
        {"-1", "is no date and time: -1"},
        {"1e30", "is no date and time: 1e30"},
        {"", "is empty"},
        {"<html><body>Down for maintenance</body></html>", "is no date and time: <html><body>Down"},
        {std::string(LogCapture::Forgery), "is no date and time: " + std::string(LogCapture::EscapedForgery)},
    };
    for (const auto& [answer, reason] : answers) {
        Server.On(TimePath, {{.Body = answer}});
        std::optional<TimeResult> result;
        KestalSaveServiceWeb2::GetTime([&](const TimeResult& given) { result = given; });
        RunUntil([&] { return result.has_value(); });
        EXPECT_FALSE(result->IsSuccess) << answer;
        // The log isn't emptied between answers, so back() is the newest line, and the total below
        // proves one line for each answer.
        const std::vector<std::string> logged = Logged.Lines("The service's time cannot be used");
        ASSERT_FALSE(logged.empty()) << answer;
        EXPECT_THAT(logged.back(), testing::HasSubstr(reason)) << answer;
    }
    EXPECT_EQ(Logged.Lines("The service's time cannot be used").size(), std::size(answers));
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

TEST_F(TimeSystemTest, AFetchThatOutlivesItsSceneIsMadeAgainByTheNext) {
    Server.On(TimePath, {Server.Stalled(TimeAnswer.Body)});
    EnterScene(1);
    const TimeSystem& next = EnterScene(2);
    // The first scene is gone before its answer can finish, so the time has to come from the
    // second scene's own fetch.
    Server.Resume();
    Settle();
    EXPECT_TRUE(next.IsAvailable());
}

} // namespace
} // namespace dusk
