/*
 * Plays queued pointer input into small canvases and checks the clicks, pressed states, scrolling
 * and raycast hits that follow. Each test loads its boxes, queues input and then steps frames,
 * since queued input takes effect only as frames run. Click listeners belong to the buttons of the
 * loaded canvas, so they are added after each load. Positions are mostly given relative to Middle,
 * where a box without an offset is centred, and raycast results run from front to back.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"
#include "support/UiFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ButtonParts = R"("Image": {}, "Button": {})";

/// Notes, at each step of a frame with a release, whether the pointer is over the interface.
class ReleaseWatcher final : public Component {
public:
    std::vector<std::string> Seen;

private:
    void Start() override { StartRoutine(Watch()); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

    // Seconds(0) resumes the loop once a frame, which puts its note between those of Update and
    // LateUpdate.
    Routine Watch() {
        for (;;) {
            co_await Seconds(0);
            Note("routine");
        }
    }

    void Note(const std::string& step) {
        // Keeps frames without a release out of the list, so one tap leaves exactly three entries.
        if (Pointer().WasReleased()) {
            Seen.push_back(step + (Raycast(Pointer().Position()).empty() ? " off" : " on"));
        }
    }
};

class PointerTest : public UiFixture {
protected:
    // The count is not reset between taps or loads, so expected values are totals for the whole
    // test.
    void CountClicksOf(std::string_view name) {
        Find<Button>(name).OnClick.Add([this] { ++Clicks; });
    }

    void Tap(Vec2 position) {
        Pointer().QueueTap(position);
        Step();
    }

    static std::vector<std::string> NamesAt(Vec2 position) {
        std::vector<std::string> names;
        for (const GameObject* hit : Raycast(position)) {
            names.push_back(hit->Name());
        }
        return names;
    }

    int Clicks = 0;
};

// The click hides the button after the routines have run but before LateUpdate. Update and the
// routine therefore still hit it, while LateUpdate in the same frame hits nothing. The watcher
// sits on the canvas, which the click leaves active.
TEST_F(PointerTest, ReadersOfAReleaseSeeTheInterfaceAsItWasBeforeTheClick) {
    LoadCanvas(
        {Box("Close", {}, {200, 100}, R"json("Image": {}, "Button": {"onClick": "GameObject.SetActive(false)"})json")});
    const auto& watcher = Find("Canvas").AddComponent<ReleaseWatcher>();
    Step();
    Tap(Middle);
    Step();
    EXPECT_THAT(watcher.Seen, ElementsAre("update on", "routine on", "late off"));
}

TEST_F(PointerTest, ATapDoesNotClickAButtonThatItBringsUp) {
    LoadCanvas({Box("Ok", {}, {200, 100}, ButtonParts)});
    CountClicksOf("Ok");
    GameObject& button = Find("Ok");
    button.SetActive(false);
    // Runs within the frame of the first tap and shows the button while the release is being
    // reported. The press found no button there, so this tap counts nothing; the second finds the
    // button already active and brings the count to 1.
    StartDetached(Component::Delayed(0, [&] { button.SetActive(Pointer().WasReleased()); }));
    Tap(Middle);
    EXPECT_EQ(Clicks, 0);
    Tap(Middle);
    EXPECT_EQ(Clicks, 1);
}

// Queued taps are not merged. The first frame plays one of them, for a count of 1, and the next
// two frames bring it to 2 and leave no release reported.
TEST_F(PointerTest, TwoTapsWithinOneFrameAreTwoClicks) {
    LoadCanvas({Box("Ok", {}, {200, 100}, ButtonParts)});
    CountClicksOf("Ok");
    Pointer().QueueTap(Middle);
    Tap(Middle);
    EXPECT_EQ(Clicks, 1);
    Step(2);
    EXPECT_EQ(Clicks, 2);
    EXPECT_FALSE(Pointer().WasReleased());
}

TEST_F(PointerTest, APressEndsWithoutAClickWhenSomethingComesBetween) {
    // Each action runs while the button is held, before the final release at Middle. Cover has no
    // size until the last case stretches it over the screen.
    const std::pair<const char*, Action> cases[] = {
        {"released elsewhere", [] { Pointer().QueueRelease(Vec2(1)); }},
        {"cancelled", [] { Pointer().QueueCancel(); }},
        {"hidden", [] { Find("Ok").SetActive(false); }},
        {"destroyed", [] { Find("Ok").Destroy(); }},
        {"locked", [] { Find<Button>("Ok").SetInteractable(false); }},
        {"group locked", [] { Find<CanvasGroup>("Group").SetInteractable(false); }},
        {"covered", [] { Find("Cover").GetTransform().SetSize(ScreenSize); }},
    };
    for (const auto& [name, interrupt] : cases) {
        LoadCanvas({Box("Group", {}, {}, R"("CanvasGroup": {})", {Box("Ok", {}, {200, 100}, ButtonParts)}),
                    Box("Cover", {}, {}, R"("Image": {})")});
        CountClicksOf("Ok");
        // A Ref turns false when its object is destroyed, so the last check can stop there instead
        // of reaching into a destroyed button.
        const Ref<Button> button = &Find<Button>("Ok");
        Pointer().QueuePress(Middle);
        Step();
        EXPECT_TRUE(button->IsPressed()) << name;
        interrupt();
        Step();
        Pointer().QueueRelease(Middle);
        Step();
        EXPECT_EQ(Clicks, 0) << name;
        EXPECT_FALSE(button && button->IsPressed()) << name;
    }
}

// Later siblings lie in front, hence Faded before Clear: neither a clear colour nor a group alpha
// of 0 stops a hit. Inactive, zero-scaled and non-target images are passed over, as are the label
// and the image in a group that does not block raycasts.
TEST_F(PointerTest, TheRaycastHitsTransparentGraphicsButNotThoseThatLetItThrough) {
    const Vec2 size(300);
    LoadCanvas({
        Box("Clear", {}, size, R"("Image": {"color": "#00000000"})"),
        Box("Faded", {}, size, R"("Image": {}, "CanvasGroup": {"alpha": 0})"),
        Box("Hidden", {}, size, R"("Image": {})"),
        Box("Shrunk", {}, size, R"("Image": {})"),
        Box("Ornament", {}, size, R"("Image": {"raycastTarget": false})"),
        Box("Words", {}, size, R"("Label": {"text": "Words"})"),
        Box("Open", {}, {}, R"("CanvasGroup": {"blocksRaycasts": false})", {Box("Inner", {}, size, R"("Image": {})")}),
        Box("Window", {100, 0}, {100, 100}, R"("Mask": {})", {Box("Masked", {-100, 0}, size, R"("Image": {})")}),
    });
    Find("Hidden").SetActive(false);
    Find("Shrunk").GetTransform().SetScale(Vec3(0));
    EXPECT_THAT(NamesAt(Middle), ElementsAre("Faded", "Clear"));
    // Window spans x from 50 to 150 and cuts Masked down to that range. At 100 Masked is hit,
    // while at 0 it is not, although its own box reaches from -150 to 150.
    EXPECT_THAT(NamesAt(Middle + Vec2(100, 0)), ElementsAre("Masked", "Faded", "Clear"));
    // The boxes are 300 wide, so their edge is 150 from the middle and 151 just misses them.
    EXPECT_THAT(NamesAt(Middle + Vec2(151, 0)), IsEmpty());
}

TEST_F(PointerTest, CanvasesAndGraphicsStackInTheOrderTheyAreDrawn) {
    const auto image = [](const std::string& name, std::vector<Json> children = {}, bool behind = false) {
        return Box(name, {}, Vec2(100), fmt::format(R"("Image": {{"behindParent": {}}})", behind), std::move(children));
    };
    // Sorting order ranks A above the default canvas, but B comes last despite its 9 because it is
    // drawn through a camera. Back goes behind Body, not merely behind Hair, which has no graphic
    // of its own; Cape, the later sibling, stays in front of Back.
    Load({Box("Eye", {}, {}, R"("Camera": {})"), CanvasOf({image("Top")}, "A", R"("sortingOrder": 5)"),
          CanvasOf({image("First"), image("Body", {image("Front"), Box("Hair", {}, {}, "", {image("Back", {}, true)}),
                                                   image("Cape", {}, true)})}),
          CanvasOf({image("InWorld")}, "B",
                   R"("sortingOrder": 9, "renderMode": "ScreenSpaceCamera", "camera": "Eye")")});
    EXPECT_THAT(NamesAt(Middle), ElementsAre("Top", "Front", "Body", "Cape", "Back", "First", "InWorld"));
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndTheWheelStopsAtTheEnds) {
    LoadCanvas({Box("List", {}, {400, 400}, R"("ScrollView": {})", {Box("Row", {}, {400, 1000}, ButtonParts)})});
    CountClicksOf("Row");
    // The row is 1000 high, so its upper edge is 500 above its centre. At the start it meets the
    // upper edge of the list, at 400 / 2 = 200.
    const auto top = [] { return Find("Row").GetTransform().Position().y + 500; };
    EXPECT_FLOAT_EQ(top(), 200);

    Pointer().QueuePress(Middle);
    // A shift of 5 is still a click, whereas the 150 below turns the press into a drag.
    Pointer().QueueRelease(Middle + Vec2(0, 5));
    Step();
    EXPECT_EQ(Clicks, 1);

    Pointer().QueuePress(Middle);
    Pointer().QueueMove(Middle + Vec2(0, 150));
    RunFor(0.5f);
    // The pointer has rested before this release, and half a second later the row is still at 200
    // + 150 = 350.
    Pointer().QueueRelease(Middle + Vec2(0, 150));
    RunFor(0.5f);
    EXPECT_EQ(Clicks, 1);
    EXPECT_FLOAT_EQ(top(), 350);

    // The row overhangs the list by 1000 - 400 = 600, so its upper edge can move between 200 and
    // 800. Fifty steps either way end exactly at those limits.
    for (const auto& [steps, expected] : {std::pair(-50.0f, 800.0f), std::pair(50.0f, 200.0f)}) {
        Pointer().QueueWheel(Middle, steps);
        Step();
        EXPECT_FLOAT_EQ(top(), expected);
    }
}

TEST_F(PointerTest, TheHelpersFindOnlyWhatAPlayerCouldSeeAndTap) {
    const auto label = [](const std::string& name, Vec2 position, const std::string& more = "") {
        return Box(name, position, {300, 100}, R"("Label": {"text": "Text"})" + more);
    };
    // Cover spans x from -50 to 450. It hides the centre of Half but leaves -200 to -50 free, and
    // with it part of Caption, from -150. Under, at 50 to 150, is covered completely.
    LoadCanvas({Box("Half", {}, {400, 100}, ButtonParts, {label("Caption", {})}),
                Box("Under", {100, 200}, {100, 100}, ButtonParts), Box("Away", {2000, 0}, {100, 100}, ButtonParts),
                Box("Cover", {200, 0}, {500, 800}, R"("Image": {})"), label("Off", {0, 2000}),
                label("Faded", {}, R"(, "CanvasGroup": {"alpha": 0})"), Box("Blank", {}, {9, 9}, R"("Label": {})")});
    CountClicksOf("Half");
    EXPECT_THAT(PressableButtons(), ElementsAre(&Find<Button>("Half")));
    EXPECT_THAT(VisibleLabels(), ElementsAre(&Find<Label>("Caption")));
    EXPECT_FALSE(FindTapPoint(Find("Under")));
    // The label takes no hit itself, so a tap on its visible part reaches the button that holds
    // it.
    Tap(FindTapPoint(Find("Caption")).value());
    EXPECT_EQ(Clicks, 1);
}

} // namespace
} // namespace dusk
