#include "framework/extras/input/BasicCameraController.h"

#include "support/EngineFixture.h"

namespace dusk {
namespace {

class DragCamera : public EngineFixture {
protected:
    /// A camera that covers one unit a frame.
    void Load(int pitch) {
        LoadScene(fmt::format(R"([{{"name": "Eye", "transform": {{"_rotation": [{}, 0, 0]}},
                                   "components": {{"BasicCameraController": {{"speed": 60}}}}}}])",
                              pitch));
    }

    /// How far the camera is from `expected` a frame after the pointer moved there.
    float MissAfterMove(Vec2 position, Vec3 expected) {
        Pointer().QueueMove(position);
        Step();
        return glm::distance(Find("Eye").GetTransform().Position(), expected);
    }

    static constexpr float Tolerance = 1e-4f;
};

TEST_F(DragCamera, SlidesAgainstADragAtOneSpeedAndNeverLeavesTheGround) {
    Load(0);
    EXPECT_LT(MissAfterMove({300, 300}, {0, 0, 0}), Tolerance);
    Pointer().QueuePress({500, 500});
    EXPECT_LT(MissAfterMove({500, 500}, {0, 0, 0}), Tolerance);
    EXPECT_LT(MissAfterMove({501, 500}, {-1, 0, 0}), Tolerance);
    EXPECT_LT(MissAfterMove({900, 900}, {-2, 0, 0}), Tolerance);
    EXPECT_LT(MissAfterMove({900, 900}, {-2, 0, 0}), Tolerance);
    EXPECT_LT(MissAfterMove({900, 100}, {-2, 0, 0}), Tolerance);
}

TEST_F(DragCamera, LookingDownItFollowsBothAxesInFractionsOfTheScreen) {
    Pointer().QueuePress({100, 100});
    Step();
    Load(90);
    // Held since before the start, whose position is in pixels: the first frame moves one step up and right.
    const Vec2 fromPixels = Vec2(100) / ScreenSize - Vec2(100);
    const Vec3 nudge = glm::normalize(Vec3(-fromPixels.x, 0, -fromPixels.y));
    EXPECT_LT(MissAfterMove({100, 100}, nudge), Tolerance);
    EXPECT_LT(MissAfterMove(Vec2(100) + ScreenSize * Vec2(0.3f, 0.4f), nudge + Vec3(-0.6f, 0, -0.8f)), Tolerance);
}

} // namespace
} // namespace dusk
