#include "drive/Waiting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace dusk {
namespace {

using namespace std::chrono_literals;

constexpr long Frames = 3;

// The frames run out at once, and the other thread's work is not yet done: the wait still sees it end.
TEST(StepUntil, SeesWhatAnotherThreadDoesAfterTheFramesHaveRunOut) {
    std::atomic<bool> isDone = false;
    int stepped = 0;
    const std::jthread worker([&] {
        std::this_thread::sleep_for(200ms);
        isDone = true;
    });
    EXPECT_TRUE(StepUntil([&] { return isDone.load(); }, [&] { ++stepped; }, Frames));
    EXPECT_EQ(stepped, Frames);
}

// What only frames bring about is given those frames and no more, and the wait gives up after its real patience.
TEST(StepUntil, RunsNoFrameBeyondItsBoundAndGivesUpInRealTime) {
    constexpr auto patience = 300ms;
    int stepped = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(StepUntil([&] { return stepped > Frames; }, [&] { ++stepped; }, Frames, patience));
    EXPECT_EQ(stepped, Frames);
    EXPECT_GE(std::chrono::steady_clock::now() - start, patience);
    EXPECT_TRUE(StepUntil([&] { return stepped == Frames + 1; }, [&] { ++stepped; }, 1, patience));
}

} // namespace
} // namespace dusk
