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
        time.UpdateTime();
        RunFor(pause - 0.1f);
        EXPECT_FALSE(time.IsAvailable() || Running->IsBusy());
        EXPECT_EQ(Server.Requests().size(), fetches++);
        RunFor(0.2f);
    }
    Settle();
    EXPECT_TRUE(time.IsAvailable());
}

TEST_F(TimeSystemTest, AFetchThatOutlivesItsSceneIsMadeAgainByTheNext) {
    Server.On(TimePath, {Server.Stalled(TimeAnswer.Body)});
    EnterScene(1);
    const TimeSystem& next = EnterScene(2);
    Server.Resume();
    Settle();
    EXPECT_TRUE(next.IsAvailable());
}

} // namespace
} // namespace dusk
