/*
 * Fills both balances and both halves of the bonus with the largest int and checks, in English and
 * in Russian, that the amounts stay inside the plates around them. The language is set while the
 * fixture starts, before the menu opens. The test then walks through the bonus window, the two
 * counters and the shop, comparing canvas rectangles in the first two places and asking the
 * proofreader which texts it has met.
 */
#include "content/text/PlayerLanguage.h"
#include "engine/scene/GameObject.h"
#include "screens/MenuFixture.h"
#include "support/Proofreader.h"

#include <limits>

namespace dusk {
namespace {

constexpr int Largest = std::numeric_limits<int>::max();

/// The shown object's rectangle on the canvas.
Rect Placed(std::string_view target) {
    const GameObject* found = nullptr;
    Scenes().Root().ForEachObject(Search::ActiveOnly, [&](GameObject& object) {
        if (!found && object.PathEndsWith(target)) {
            found = &object;
        }
    });
    if (!found) {
        throw std::runtime_error(fmt::format("nothing shown is called {}", target));
    }
    const Transform& transform = found->GetTransform();
    const Rect local = transform.LocalRect();
    // Two transformed corners describe the whole rectangle as long as the matrix only moves and
    // scales by positive factors. The 1 in the last place makes the translation count.
    const Vec2 low(transform.WorldMatrix() * Vec4(local.Min, 0, 1));
    const Vec2 high(transform.WorldMatrix() * Vec4(local.Max(), 0, 1));
    return {low, high - low};
}

bool Holds(const Rect& outer, const Rect& inner) {
    // Touching edges still count as inside.
    return glm::all(glm::greaterThanEqual(inner.Min, outer.Min)) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

/// The largest amounts that a save can hold, in each language. The proofreader fails every label that leaves its box.
class AmountsTest : public MenuFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        PlayerLanguage::Set(GetParam());
    }

    void ExpectWithin(std::string_view plate, std::initializer_list<std::string_view> amounts) const {
        for (const std::string_view amount : amounts) {
            EXPECT_TRUE(Holds(Placed(plate), Placed(amount))) << amount << " runs out of " << plate;
        }
    }

    Proofreader _proofreader{*this};
};

TEST_P(AmountsTest, TheLargestAmountsStayInTheirBoxes) {
    Player().SetHardCurrency(Largest);
    Player().SetSecondCurrency(Largest);
    // The balances are full before the bonus is taken. 2147483647 plus 2147483647 does not fit
    // into an int, and a counter must still read 2147483647 afterwards.
    Player().SetBonusRewardHardCurrency(Largest);
    Player().SetBonusRewardSecondCurrency(Largest);
    OpenMenu();

    Until("TakeBonus");
    ExpectWithin("Both", {"Both/Gems/Amount", "Both/Keys/Amount"});
    EXPECT_TRUE(_proofreader.HasSeen("+2147483647"));
    Tap("TakeBonus");
    Wait(0.5f);
    ExpectWithin("GemCounter", {"GemCounter/Amount"});
    ExpectWithin("KeyCounter", {"KeyCounter/Amount"});
    EXPECT_TRUE(_proofreader.HasSeen("2147483647"));

    Tap("GemCounter");
    TapWhenReady("CloseOffer");
    Wait(0.5f);
    EXPECT_TRUE(IsShown("Shop") && IsShown("GemCounter/Amount"));
}

INSTANTIATE_TEST_SUITE_P(, AmountsTest, testing::Values("EN", "RU"));

} // namespace
} // namespace dusk
