/*
 * Moves one box and reads its position after fixed stretches of simulated time, so delays, easing,
 * loops and endings show up as plain numbers.
 */
#include "support/EngineFixture.h"

namespace dusk {
namespace {

class Tweens : public EngineFixture {
protected:
    Tweens() {
        LoadScene(R"([{"name": "box"}])");
        Box = &Find("box").GetTransform();
    }

    Tween SlideTo(float x) { return Box->AnchoredMoveTo({x, 0}, 1); }
    float X() const { return Box->AnchoredPosition().x; }

    Ref<Transform> Box;
};

TEST_F(Tweens, TakeTheirStartAfterTheDelayEaseOutAndRunOnWhileHidden) {
    int completions = 0;
    SlideTo(200).SetDelay(0.5f).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    Box->SetAnchoredPosition({100, 0});
    Box->GetObject().SetActive(false);
    RunFor(0.75f);
    // Half a second into the move from 100 to 200 the default ease has covered 1 - 0.5 * 0.5, or
    // three quarters. A start taken before the delay would be 0 and give 150.
    EXPECT_NEAR(X(), 175, 0.01);
    RunFor(0.5f);
    EXPECT_EQ(X(), 200);
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillDropsOneWhereItStandsAndCompleteJumpsToItsEnd) {
    SlideTo(100).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    RunFor(0.5f);
    Box->KillTweens();
    RunFor(1);
    EXPECT_NEAR(X(), 50, 0.01);

    SlideTo(-40).SetDelay(3);
    Box->CompleteTweens();
    EXPECT_EQ(X(), -40);

    SlideTo(0).OnComplete([] { FAIL(); });
    LoadScene("[]");
    RunFor(2);
}

TEST_F(Tweens, ThereAndBackEndsWhereItBeganAndSequencesRunInTurn) {
    SlideTo(100).SetLoops(2, LoopType::Yoyo);
    RunFor(1);
    EXPECT_NEAR(X(), 100, 0.01);
    RunFor(1);
    EXPECT_EQ(X(), 0);

    Sequence sequence;
    // Join starts the scaling together with the second slide, one second in. At 1.5 seconds it is
    // done, and x is halfway back at 50, where Kill leaves it.
    sequence.Append(SlideTo(100)).Append(SlideTo(0).SetEase(Ease::Linear)).Join(Box->ScaleTo(3, 0.5f));
    RunFor(1);
    EXPECT_NEAR(Box->Scale().x, 1, 0.001);
    RunFor(0.5f);
    sequence.Kill();
    RunFor(1);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(Box->Scale().x, 3);
}

} // namespace
} // namespace dusk
