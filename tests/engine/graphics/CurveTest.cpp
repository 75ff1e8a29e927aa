/*
 * Checks a curve's values between, at and beyond its keys.
 */
#include "engine/graphics/Curve.h"

#include "engine/data/RecordJson.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(CurveTest, RunsThroughItsKeysAndStaysLevelBeyondThem) {
    const auto curve = ParseRecord<Curve>(R"({"Keys": [[0, 1], [0.5, 3], [0.5, 5], [1, 4]]})");
    // 0.25 lies halfway from (0, 1) to (0.5, 3), which gives 2. Of the two keys at 0.5 the later
    // one counts.
    for (const Vec2 point : {Vec2(-1, 1), Vec2(0.25f, 2), Vec2(0.5f, 5), Vec2(1, 4), Vec2(9, 4)}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(point.x), point.y) << point.x;
    }
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

} // namespace
} // namespace dusk
