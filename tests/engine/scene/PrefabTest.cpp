/*
 * Builds object trees from JSON and checks how names in the data become references, bindings,
 * values and rectangles. Lamp is the sample component: describing its members makes its fields
 * loadable and its methods callable by name. Data that cannot be matched ends in a DataError.
 */
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Lamp : public Component {
public:
    void Toggle() { IsOn = !IsOn; }
    void Dim(float level) { Level = level; }

    bool IsOn = false;
    float Level = 1;
    Ref<GameObject> Shade;
    Event OnPull;
    Asset<Prefab> Spare;

    BOOST_DESCRIBE_CLASS(Lamp, (), (Toggle, Dim, IsOn, Level, Shade, OnPull, Spare), (), ())
};

class Prefabs : public EngineFixture {
protected:
    Prefabs() { RegisterComponents<Lamp>(); }
};

TEST_F(Prefabs, ReferencesAndBindingsFindTheNearestObject) {
    // A binding is an optional path, a component, an operation and its argument, as in
    // right/lamp/Lamp.Dim(0.5). The left lamp names a shade that comes after it in the file, so a
    // name cannot be resolved at the moment its component is read.
    LoadScene(R"json([
        {"name": "left", "children": [
            {"name": "lamp", "components": {"Lamp": {"shade": "shade",
                "onPull": ["Lamp.Toggle", "right/lamp/Lamp.Dim(0.5)", "shade/GameObject.SetActive(false)"]}}},
            {"name": "shade"}]},
        {"name": "right", "children": [{"name": "shade"}, {"name": "lamp", "components": {"Lamp": {"shade": "shade"}}}]}])json");
    auto& left = Find<Lamp>("left/lamp");
    EXPECT_EQ(left.Shade->Path(), "left/shade");
    EXPECT_EQ(Find<Lamp>("right/lamp").Shade->Path(), "right/shade");

    left.OnPull.Invoke();
    EXPECT_TRUE(left.IsOn);
    EXPECT_EQ(Find<Lamp>("right/lamp").Level, 0.5f);
    EXPECT_FALSE(left.Shade->IsActiveSelf());

    // The binding to the right lamp now has no target. Invoke must get past it without throwing,
    // while Toggle still runs and turns the left lamp off again.
    Find("right").Destroy();
    Step();
    left.OnPull.Invoke();
    EXPECT_FALSE(left.IsOn);
}

TEST_F(Prefabs, DataThatDoesNotFitIsRefusedNamingTheFileAndTheObject) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Candle": {}})", "no component \"Candle\""},
        {R"({"Lamp": {"watts": 60}})", "watts: no such field"},
        {R"({"Lamp": {"level": "dim"}})", "level: expected a number"},
        {R"({"Lamp": {"shade": "nowhere"}})", "\"nowhere\" names no object"},
        {R"({"Lamp": {"shade": "twin"}})", "could be room/desk/twin or"},
        {R"({"Lamp": {"onPull": "Lamp.Explode"}})", "no operation \"Lamp.Explode\""},
        {R"({"Lamp": {"onPull": "Lamp.Dim"}})", "expected an argument"},
        {R"({"Lamp": {"spare": "lost"}})", "no asset \"lost\""},
        {R"({"Lamp": {"spare": "../../secret"}})", "not an asset name"},
    };
    for (const auto& [components, complaint] : cases) {
        // Each case becomes the components of room/desk, which has two children called twin. That
        // gives the name "twin" two equally near matches, so it is refused.
        const Prefab prefab("study",
                            ParseJson(R"({"name": "room", "children": [{"name": "desk", "components": )" + components +
                                      R"(, "children": [{"name": "twin"}, {"name": "twin"}]}]})"));
        EXPECT_THAT([&] { prefab.BuildStrictly(); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("study: room/desk"), HasSubstr(complaint))));
    }
}

TEST_F(Prefabs, ACopyMadeAheadServesOneInstanceAndDataThatDoesNotFitIsStillReportedThen) {
    LoadScene("[]");
    const Prefab lamp("lamp", ParseJson(R"({"name": "lamp", "components": {"Lamp": {"level": 0.25}}})"));
    lamp.PrepareCopy();
    lamp.PrepareCopy();
    GameObject& first = lamp.Instantiate(Scenes().Root());
    // If both instances came from one copy, this change to the first would show up in the second.
    first.GetComponent<Lamp>()->Toggle();
    const GameObject& second = lamp.Instantiate(Scenes().Root());
    EXPECT_NE(&first, &second);
    EXPECT_FALSE(second.GetComponent<Lamp>()->IsOn);
    EXPECT_EQ(second.GetComponent<Lamp>()->Level, 0.25f);
    EXPECT_EQ(Scenes().Root().Children().size(), 2);

    const Prefab broken("broken", ParseJson(R"({"name": "lamp", "components": {"Lamp": {"level": "dim"}}})"));
    // Preparing ahead does not throw on bad data; the error waits for the caller that wants an
    // instance.
    broken.PrepareCopy();
    EXPECT_THAT([&] { broken.Instantiate(Scenes().Root()); },
                ThrowsMessage<DataError>(HasSubstr("level: expected a number")));
}

TEST_F(Prefabs, RectanglesFollowTheirAnchorsPivotsAndParents) {
    LoadScene(R"([{"name": "page", "transform": {"_sizeDelta": [1000, 2000], "_scale": 2}, "children": [
        {"name": "bar", "transform": {"_anchorMin": [0, 1], "_anchorMax": [1, 1], "_pivot": [0.5, 1],
                                      "_sizeDelta": [-100, 80], "_position": [0, -10]}}]}])");
    Transform& bar = Find("bar").GetTransform();
    // The width is the anchored span plus the delta: 1000 - 100 = 900. The pivot sits 10 below the
    // page's top edge, which is 1000 above its middle, and 990 at scale 2 gives 1980.
    EXPECT_EQ(bar.Size(), Vec2(900, 80));
    EXPECT_EQ(bar.Position(), Vec3(0, 1980, 0));

    bar.SetPosition({40, 0, 0});
    // World 40 is 20 on the page, and height 0 lies 1000 below the anchors.
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(20, -1000));
}

} // namespace
} // namespace dusk
