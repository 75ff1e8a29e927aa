/*
 * Loads small canvases, lets the layout groups place their children, and compares the resulting
 * edges in whole units. After a change to the tree or a text, the groups place their children anew
 * during the next Step.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "support/UiFixture.h"

namespace dusk {
namespace {

class LayoutTest : public UiFixture {
protected:
    /// Left, top, right and bottom, from the middle of the screen.
    static Vec4 EdgesOf(std::string_view name) {
        const Transform& transform = Find(name).GetTransform();
        const Rect rect = Affine::Of(transform.WorldMatrix()).BoundsOf(transform.LocalRect());
        return glm::round(Vec4(rect.Min.x, rect.Max().y, rect.Max().x, rect.Min.y));
    }
};

TEST_F(LayoutTest, ARowFollowsItsActiveChildrenUntilItIsDisabled) {
    LoadCanvas({Box("Row", {}, {600, 100}, R"("HorizontalLayout": {"spacing": 20, "align": "End", "padding": 10})",
                    {Box("Plate", {5, 5}, {50, 50}, R"("LayoutItem": {"ignore": true})"), Box("A", {}, {100, 40}, ""),
                     Box("B", {}, {200, 0}, "")})});
    // The row spans -300 to 300, and its padding leaves 290 as the right end. B takes 90 to 290,
    // and A ends 20 before it at 70. B has no height of its own and gets the 80 inside the
    // padding; Plate is ignored and keeps its place.
    EXPECT_EQ(EdgesOf("Plate"), Vec4(-20, 30, 30, -20));
    EXPECT_EQ(EdgesOf("A"), Vec4(-30, 20, 70, -20));
    EXPECT_EQ(EdgesOf("B"), Vec4(90, 40, 290, -40));

    Find("A").SetSiblingIndex(2);
    Step();
    EXPECT_EQ(EdgesOf("A").x, 190);

    Find<HorizontalLayout>("Row").SetEnabled(false);
    Find("A").SetActive(false);
    Step();
    // B still ends at 170, which is 190 less the spacing, because a disabled row does not close
    // the gap that A leaves.
    EXPECT_EQ(EdgesOf("B").z, 170);
    Find<HorizontalLayout>("Row").SetEnabled(true);
    Step();
    EXPECT_EQ(EdgesOf("B").z, 290);
}

TEST_F(LayoutTest, NestedGroupsGrowWithWrappedTextInOneFrameAndThenRest) {
    LoadCanvas({Box("Outer", {}, {400, 0}, R"("VerticalLayout": {"fitContent": true, "padding": [10, 20, 30, 40]})",
                    {Box("Inner", {}, {}, R"("VerticalLayout": {"fitContent": true, "padding": 5})",
                         {Box("Text", {}, {}, R"("Label": {"text": "Short", "size": 40})")}),
                     Box("Button", {}, {100, 60}, "")})});
    EXPECT_EQ(EdgesOf("Text"), Vec4(-185, 65, 165, 15));

    Find<Label>("Text").SetText("A sentence that is long enough for three lines");
    Step();
    // Padding runs left, top, right, bottom. Three lines of 50 plus 10 make Inner 160 high; with
    // Button's 60 and 20 + 40 of padding Outer reaches 280, or 140 either way.
    EXPECT_EQ(EdgesOf("Outer"), Vec4(-200, 140, 200, -140));
    EXPECT_EQ(EdgesOf("Text"), Vec4(-185, 115, 165, -35));
    EXPECT_EQ(EdgesOf("Button"), Vec4(-60, -40, 40, -100));
    EXPECT_FALSE(Find<Label>("Text").Overflows());

    const auto revision = Service<World>().VisualRevision();
    // Arranging again with nothing changed must not count as a visual change.
    Find<VerticalLayout>("Outer").Arrange();
    Step();
    EXPECT_EQ(Service<World>().VisualRevision(), revision);
}

TEST_F(LayoutTest, ALabelInARowTakesItsWidthUpToItsBoundAndThenShrinks) {
    LoadCanvas(
        {Box("Row", {}, {0, 60}, R"("HorizontalLayout": {"fitContent": true})",
             {Box("Price", {}, {}, R"("Label": {"text": "25", "minSize": 20}, "LayoutItem": {"maxLength": 200})")})});
    auto& price = Find<Label>("Price");
    EXPECT_NEAR(Find("Row").GetTransform().Size().x, 44, 2);
    EXPECT_FALSE(price.Overflows());

    price.SetText("Twenty-five gems");
    Step();
    EXPECT_EQ(Find("Row").GetTransform().Size().x, 200);
    EXPECT_FALSE(price.Overflows());
    price.SetText("Twenty-five gems, and then a good many more than will ever fit in here");
    // The answer is for the new text, without a Step in between. Shrinking stops at size 20, where
    // this text is still too long for 200.
    EXPECT_TRUE(price.Overflows());
}

} // namespace
} // namespace dusk
