/*
 * Sends progress events to a view and reads the panel, the labels and the bar that they change. An
 * event carries whether to show the panel, the filled share and the two level numbers.
 */
#include "framework/extras/progress/UiProgressView.h"

#include "support/EngineFixture.h"

namespace dusk {
namespace {

using ProgressView = EngineFixture;

TEST_F(ProgressView, FillsItsShareOfTheAuthoredLengthEvenIfUpdatedBeforeItWasShown) {
    LoadScene(R"([{"name": "View", "components": {"UiProgressView": {"panel": "Panel", "viewBar": "Panel"}},
        "children": [{"name": "Panel", "active": false,
            "components": {"UiProgressViewBar": {"currentLevelText": "From", "nextLevelText": "To", "bar": "Fill"}},
            "children": [{"name": "From", "components": {"Label": {}}}, {"name": "To", "components": {"Label": {}}},
                         {"name": "Fill", "transform": {"_sizeDelta": [200, 30]}}]}]}])");
    auto& view = Find<UiProgressView>("View");

    view.SignalOnEvent({false, 0.25f, 1, 2});
    view.SignalOnEvent({true, 0.5f, 1999, 2000});
    EXPECT_TRUE(Find("Panel").IsActiveSelf());
    // Half of the authored 200. A length measured after the first event would be 50 and would give
    // 25 here.
    EXPECT_EQ(Find("Fill").GetTransform().Size(), Vec2(100, 30));
    EXPECT_EQ(Find<Label>("From").Text(), "1999");
    EXPECT_EQ(Find<Label>("To").Text(), "2000");

    view.SignalOnEvent({false, 1, 1, 2});
    EXPECT_FALSE(Find("Panel").IsActiveSelf());
    // A hiding event still fills the bar, again from 200 and not from the 100 it had.
    EXPECT_EQ(Find("Fill").GetTransform().Size(), Vec2(200, 30));
}

} // namespace
} // namespace dusk
