/*
 * Tests the services that depend on passing time: the list of frame callbacks, the detection of
 * gaps and days, and the rewards paid for them. Small handlers record what they hear, or throw, so
 * that a test can see who was called and in which order. The detectors keep their starting point
 * in a store under one id, and times are either passed in or set on the fixture's clock, so no
 * test waits for real time.
 */
#include "framework/extras/bonus/DailyRewardService.h"
#include "framework/extras/bonus/OfflineBonusService.h"
#include "framework/extras/store/SavableAPI.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using namespace std::chrono_literals;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr SaveId Slot = 7;

struct Updater final : Object, IUpdater {
    explicit Updater(Action work) : Work(std::move(work)) {}
    void OnUpdate(float) override { Work(); }
    Action Work;
};

struct Absences final : Object, IMissingHandler {
    void OnMissing(double secondMissing) override { Seconds.push_back(secondMissing); }
    std::vector<double> Seconds;
};

struct BrokenHandler final : Object, IMissingHandler {
    void OnMissing(double) override { throw std::runtime_error("broken"); }
};

// Keeps gold, diamond and score in this order in one array, so a test can compare all three at
// once.
struct Purse final : ISavableOfflineData {
    std::uint64_t Gold() const override { return Held[0]; }
    void SetGold(std::uint64_t value) override { Held[0] = value; }
    std::uint64_t Diamond() const override { return Held[1]; }
    void SetDiamond(std::uint64_t value) override { Held[1] = value; }
    std::uint64_t Score() const override { return Held[2]; }
    void SetScore(std::uint64_t value) override { Held[2] = value; }
    std::array<std::uint64_t, 3> Held{100, 200, 300};
};

TEST(TimeService, TheListMayChangeDuringAFrame) {
    TimeService service;
    std::string order;
    Updater late([&] { order += 'c'; });
    Updater steady([&] { order += 'b'; });
    // Leaves the list and adds another updater in the middle of a frame. The one that follows must
    // not be skipped, and the added one already runs in the same frame.
    Updater once([&] {
        order += 'a';
        service.UnRegister(&once);
        service.Register(&late);
    });
    auto destroyed = std::make_unique<Updater>([&] { order += 'x'; });
    service.Register(&once);
    service.Register(&steady);
    service.Register(destroyed.get());
    service.Register(&steady);
    // Destroyed without being unregistered, so the service has to notice by itself that the object
    // is gone. An x in the order would mean that it was called.
    destroyed.reset();

    service.UpdateFromMono(0);
    EXPECT_EQ(std::exchange(order, ""), "abbc");
    // It was registered twice and ran twice. One removal takes away one registration, so a single
    // b remains.
    service.UnRegister(&steady);
    service.UpdateFromMono(0);
    EXPECT_EQ(order, "bc");
}

class StoredTimeThreads : public EngineFixture {
protected:
    SavableAPI Store{{Data / "store"}, std::make_shared<DotNetReadFileInterface>()};
};

TEST_F(StoredTimeThreads, AGapBetweenFramesIsReportedOnceEvenIfAHandlerFails) {
    LoadScene(R"([{"name": "Time", "components": {"TimeServiceMono": {}}}])");
    MissingDetector detector(Store, Find<TimeServiceMono>("Time").TimeService(), Slot);
    BrokenHandler broken;
    Absences absences;
    detector.Register(&broken);
    detector.Register(&absences);

    // None of these counts as an absence: a jump ahead of the first step, half a second, and a
    // clock that goes back.
    for (const auto gap : {1000s, 0s, -1000s}) {
        Clock->Advance(gap + 500ms);
        Step();
    }
    EXPECT_THAT(absences.Seconds, IsEmpty());

    Clock->Advance(90s);
    Step(3);
    // The frame that notices the gap adds its own length to the 90 seconds. Two more frames
    // follow, and they must not report it again.
    EXPECT_THAT(absences.Seconds, ElementsAre(DoubleNear(90 + FrameSeconds, 1e-4)));
    // The only error comes from the broken handler. It was registered first, and the other one
    // still received its call.
    EXPECT_EQ(Logged.TakeErrors().size(), 1);
}

TEST_F(StoredTimeThreads, DaysCountFromTheStoredTicksWithHalvesToEven) {
    const DateTime start = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
    DailyDetector detector(Store, Slot);
    EXPECT_EQ(detector.GetCurrentDay(start), 0);
    // The first question stores its own date as day 0, in ticks of 100 ns since the year 1:
    // 730,119 days of 864,000,000,000 ticks.
    EXPECT_EQ(Store.GetLong(Slot, 0), 630'822'816'000'000'000);

    // Half a day gives 0, one and a half give 2, and two and a half give 2 again, because a half
    // goes to the even neighbour.
    for (const auto& [passed, day] : {std::pair{12h, 0}, {13h, 1}, {36h, 2}, {60h, 2}, {-24h, -1}}) {
        EXPECT_EQ(detector.GetCurrentDay(start + passed), day) << passed.count();
    }

    // The distance from here to a real date does not fit into a signed 64-bit number. A wrapped
    // difference would be negative, which is why only the sign is checked.
    Store.SaveLong(Slot, std::numeric_limits<std::int64_t>::min());
    EXPECT_GT(detector.GetCurrentDay(start), 0);
}

TEST_F(StoredTimeThreads, RewardsFollowTheDaysSinceTheLastClaim) {
    const auto gold = [](std::uint64_t amount) { return Field(&DailyReward::Gold, amount); };
    // The pairs are day and gold. The first query fixes day 0, and day 1 then returns both of its
    // entries in the order of the list.
    DailyRewardService rewards(Store, Slot, {{{1, 30}, {2, 20}, {1, 10}}});
    EXPECT_THAT(rewards.GetRewards(Now()), IsEmpty());
    EXPECT_THAT(rewards.GetRewards(Now() + 24h), ElementsAre(gold(30), gold(10)));

    rewards.GotReward(Now() + 24h);
    EXPECT_THAT(rewards.GetRewards(Now() + 24h), IsEmpty());
    // The claim at 24 hours became the new start, so 72 hours are day 2 and not day 3.
    EXPECT_THAT(rewards.GetRewards(Now() + 72h), ElementsAre(gold(20)));
}

TEST(OfflineBonusService, PaysEachCurrencyForTheTimeAway) {
    const auto after = [](double seconds, OfflineBonusConfig rates) {
        Purse purse;
        OfflineBonusService(rates, purse).OnMissing(seconds);
        return purse.Held;
    };
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();

    EXPECT_THAT(after(10, {3, 1, 0}), ElementsAre(130, 210, 300));
    EXPECT_THAT(after(-10, {3, 1, 2}), ElementsAre(100, 200, 300));
    // Half a second earns 0.5, 1.5 and 2.5, which round to the even 0, 2 and 2.
    EXPECT_THAT(after(0.5, {1, 3, 5}), ElementsAre(100, 202, 302));
    // 1024 * 2^30 is 2^40, more than 32 bits hold. The second product exceeds 64 bits, and the
    // total stops at the maximum instead of wrapping.
    EXPECT_THAT(after(1024, {1 << 30, most, 0}), ElementsAre(100 + (1ULL << 40), most, 300));
}

} // namespace
} // namespace dusk
