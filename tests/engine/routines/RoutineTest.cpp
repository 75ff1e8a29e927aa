/*
 * Checks how the engine's coroutines start, wait, fail and end. Count serves as a probe on a host
 * component: it adds one to Counted as soon as it starts and again on each frame that resumes it,
 * so the number tells how long the routine lived. The later tests hand work to the task pool and
 * watch what comes back to the main thread.
 */
#include "engine/core/GameTime.h"
#include "engine/routines/OnPool.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::SizeIs;

class Routines : public EngineFixture {
protected:
    Routines() {
        LoadScene("[]");
        Host = &Scenes().Root().AddChild("host").AddComponent<Component>();
    }

    Routine Count(Action afterEach = nullptr) {
        while (true) {
            ++Counted;
            CallIfSet(afterEach);
            co_await NextFrame();
        }
    }

    Ref<Component> Host;
    int Counted = 0;
};

TEST_F(Routines, RunAtOnceAndResumeOnTheFrameTheirWaitEnds) {
    Host->StartRoutine(Count());
    EXPECT_EQ(Counted, 1);

    int firedAt = 0;
    Host->After(0.3f, [&] { firedAt = Counted; });
    RunFor(1);
    // A second is 60 frames here, so 0.3 seconds are 18. Count was started earlier and resumes
    // first within a frame, which makes Counted 1 + 18 when the callback fires.
    EXPECT_EQ(firedAt, 1 + 18);
    EXPECT_EQ(Counted, 1 + 60);
}

TEST_F(Routines, EndForGoodWithTheirHostEvenFromInside) {
    const std::pair<const char*, Action> endings[] = {
        {"hidden and shown again",
         [this] {
             Host->GetObject().SetActive(false);
             Host->GetObject().SetActive(true);
         }},
        {"destroyed", [this] { Host->GetObject().Destroy(); }},
    };
    for (const auto& [name, end] : endings) {
        Counted = 0;
        const auto held = std::make_shared<int>();
        // The routine ends its host from within its own body: it counts 1 at once, then 2 and 3 on
        // the next two frames, and the other eight steps must add nothing. The closure shares
        // held, so a use count of 1 afterwards shows that the coroutine's copy was freed.
        const RoutineHandle handle = Host->StartRoutine(Count([&, held] { Counted == 3 ? end() : void(); }));
        Step(10);
        EXPECT_EQ(Counted, 3) << name;
        EXPECT_FALSE(handle.IsRunning()) << name;
        EXPECT_EQ(held.use_count(), 1) << name;
        handle.Stop();
    }
}

TEST_F(Routines, DoNotStartOnAnInactiveHost) {
    Host->GetObject().SetActive(false);
    Host->StartRoutine(Count());
    Host->GetObject().SetActive(true);
    Step(3);
    EXPECT_EQ(Counted, 0);
}

TEST_F(Routines, DetachedOnesOutliveTheSceneAndIgnoreTheTimeScale) {
    Time().Scale = 0;
    Host->After(0.1f, [this] { Counted += 10; });
    StartDetached(Component::Delayed(0.5f, [this] { ++Counted; }));
    RunFor(0.25f);
    LoadScene("[]");
    RunFor(0.25f);
    EXPECT_EQ(Counted, 1);
}

// The sum tells what ran where: 2 for work done off the main thread, 3 for resuming on it. The
// failure surfaces at the second co_await, so the reset to 0 is not reached and 5 remains.
Routine AddUpOnPool(int* sum, std::thread::id mainThread) {
    *sum += co_await OnPool([mainThread] { return std::this_thread::get_id() == mainThread ? 0 : 2; });
    *sum += std::this_thread::get_id() == mainThread ? 3 : 0;
    co_await OnPool([] { throw std::runtime_error("out of ink"); });
    *sum = 0;
}

// The text is taken by value because the routine outlives the call; the coroutine keeps its own
// copy across the wait.
Routine FailAfterAFrame(std::string text) {
    co_await NextFrame();
    throw std::runtime_error(text);
}

TEST_F(Routines, WhatAFailureSaysIsLoggedEscapedFromARoutineATweenAndACallback) {
    // What a failure says may quote a peer, as the names of a record's fields do.
    const std::string forged(LogCapture::Forgery);
    Host->StartRoutine(FailAfterAFrame(forged));
    Host->GetObject().GetTransform().AnchoredMoveTo({1, 0}, 0.1f).OnComplete([&] { throw std::runtime_error(forged); });
    Guarded([&] { throw std::runtime_error(forged); });
    RunFor(0.5f);
    EXPECT_THAT(Logged.TakeErrors(),
                AllOf(SizeIs(3), Each(Eq("std::runtime_error: " + std::string(LogCapture::EscapedForgery)))));
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

using RoutineThreads = Routines;

TEST_F(RoutineThreads, ResultsAndFailuresComeBackFromThePoolAndEndOnlyTheirRoutine) {
    int sum = 0;
    const RoutineHandle failing = Host->StartRoutine(AddUpOnPool(&sum, std::this_thread::get_id()));
    const RoutineHandle bystander = Host->StartRoutine(Count());
    RunUntil([&] { return !failing.IsRunning(); });

    EXPECT_EQ(sum, 5);
    EXPECT_TRUE(bystander.IsRunning());
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("out of ink")));
}

TEST_F(RoutineThreads, TheCompletionOfADestroyedOwnerIsSkipped) {
    std::promise<void> gate;
    // Both jobs wait at the gate until the scene has been replaced, so their completions come due
    // after the host is gone. The one owned by Scenes() still runs, which makes 1 and not 11.
    const auto work = [open = gate.get_future().share()] { return open.wait(), 1; };
    Tasks().Run(Host.Get(), work, [this](int) { Counted += 10; });
    Tasks().Run(&Scenes(), work, [this](int result) { Counted += result; });
    LoadScene("[]");
    gate.set_value();
    RunUntil([this] { return !Running->IsBusy(); });
    EXPECT_EQ(Counted, 1);
}

} // namespace
} // namespace dusk
