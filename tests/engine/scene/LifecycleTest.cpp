/*
 * Checks the order in which components wake, start, update and end as objects are switched,
 * destroyed or lost with their scene. Witness writes its calls to one list shared by the whole
 * file, and TakeCalls empties it, so an expectation covers just what happened since the last take.
 * Code hung on WhenUpdated runs inside a frame, which shows what is put off until the frame ends.
 */
#include "engine/data/Resources.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Records its calls as "NAME call".
class Witness : public Component {
public:
    void Note(const std::string& call) { calls.push_back(GetObject().Name() + " " + call); }
    void OnSceneChanged(const SceneInfo& scene) { Note("sees " + scene.Name); }

    Ref<Witness> Friend;
    Action WhenUpdated;

private:
    int WakeOrder() const override { return _order; }
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { CallOnce(WhenUpdated); }
    void OnDisable() override { Note("disable"); }
    // Friend is read while the scene is being torn down: "b destroy beside a" shows that a can
    // still be reached after its own OnDestroy.
    void OnDestroy() override { Note(Friend ? "destroy beside " + Friend->GetObject().Name() : "destroy"); }

    int _order = 0;

    // Describing these fields lets scene JSON set them: "friend" fills Friend by object name, and
    // "order" fills _order.
    BOOST_DESCRIBE_CLASS(Witness, (), (Friend), (), (_order))
};

class Lifecycle : public EngineFixture {
protected:
    Lifecycle() {
        // The list outlives a fixture, so calls noted while the previous one shut down are dropped
        // here.
        calls.clear();
        RegisterComponents<Witness>();
    }
};

TEST_F(Lifecycle, ASceneChangeEndsTheOldSceneBeforeTheNewOneWakes) {
    LoadScene(R"([{"name": "a", "components": {"Witness": {}}},
                  {"name": "b", "components": {"Witness": {"friend": "a"}}}])");
    auto& keeper = Scenes().PersistentRoot().AddChild("keeper").AddComponent<Witness>();
    Scenes().ActiveSceneChanged.Add(&keeper, &Witness::OnSceneChanged);
    const Ref<GameObject> old = &Find("a");
    Step();
    TakeCalls();

    LoadScene(R"([{"name": "c", "components": {"Witness": {}}},
                  {"name": "root", "components": {"Witness": {"order": -1}}}])",
              {"Next", 2});

    // The old scene is disabled as a whole before its first object is destroyed. In the new one
    // root wakes first because its order is -1, but starts follow the order in the file, so c
    // comes first there.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a disable", "b disable", "a destroy", "b destroy beside a", "root wake", "root enable",
                            "c wake", "c enable", "keeper sees Next", "c start", "root start"));
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Name(), std::logic_error);

    Running.reset();
    EXPECT_THAT(TakeCalls(), ElementsAre("c disable", "root disable", "c destroy", "root destroy", "keeper disable",
                                         "keeper destroy"));
}

TEST_F(Lifecycle, ALoadWaitsForTheEndOfTheFrameAndTheLastRequestWins) {
    LoadScene(R"([{"name": "a", "components": {"Witness": {}}}])");
    Find<Witness>("a").WhenUpdated = [] {
        Scenes().LoadAsync(0);
        Scenes().Load({"Wanted", 5}, std::make_shared<Prefab>("Wanted", Json{{"name", ""}}));
        EXPECT_EQ(Scenes().Active().Name, "Test");
    };
    Step();
    EXPECT_EQ(Scenes().Active().Index, 5);
    // Waiting until nothing is pending gives the overtaken LoadAsync time to finish; it must not
    // replace the wanted scene after all.
    RunUntil([this] { return !Running->IsBusy(); });
    EXPECT_EQ(Scenes().Active().Name, "Wanted");
}

TEST_F(Lifecycle, AnInactiveObjectWakesOnceAndHearsOnlyOfRealChanges) {
    LoadScene(R"([{"name": "parent", "active": false, "children": [
                     {"name": "a", "components": {"Witness": {}}},
                     {"name": "hidden", "active": false, "components": {"Witness": {}}}]}])");
    EXPECT_THAT(TakeCalls(), IsEmpty());

    Find("parent").SetActive(true);
    Find("parent").SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "a enable"));
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a start"));

    // With the parent off, switching a itself makes no difference to whether it is active, so four
    // calls yield one disable and one enable. It has woken and started before and does neither
    // again.
    Find("parent").SetActive(false);
    Find("a").SetActive(false);
    Find("a").SetActive(true);
    Find("parent").SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a enable"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndAFailingUpdateStopsNoOther) {
    LoadScene(R"([{"name": "a", "components": {"Witness": {}}},
                  {"name": "b", "children": [{"name": "c", "components": {"Witness": {}}}]}])");
    const Ref<Witness> doomed = &Find<Witness>("c");
    // Destroying b takes its child c along, and c ends once although it is named twice. It still
    // updates in this frame. The empty Friend then throws, which is logged and cuts short a's
    // update alone.
    Find<Witness>("a").WhenUpdated = [] {
        Find("b").Destroy();
        Find("c").Destroy();
        Find<Witness>("a").Friend->Note("unreachable");
    };
    doomed->WhenUpdated = [doomed] { doomed->Note("update"); };
    TakeCalls();
    Step();

    EXPECT_THAT(TakeCalls(), ElementsAre("c update", "c disable", "c destroy"));
    EXPECT_FALSE(doomed);
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("empty or destroyed Ref<Witness>")));
}

TEST_F(Lifecycle, StaticsStartAfreshWithEveryRun) {
    // A static lives as long as the process, so without RunWide the 7 would leak into the next
    // run. A scene change is not a new run and leaves the value alone.
    static RunWide<int> counter;
    *counter = 7;
    LoadScene("[]");
    EXPECT_EQ(*counter, 7);
    Restart();
    EXPECT_EQ(*counter, 0);
}

TEST_F(Lifecycle, TheOldSceneRunsOnUntilAnAsynchronousLoadIsReady) {
    std::filesystem::create_directory(Data / "scenes");
    WriteFileAtomically(Data / "scenes/index.json", R"(["Next"])");
    WriteFileAtomically(Data / "scenes/Next.json", R"({"name": ""})");
    Provide<ResourceFolder>(Data.Path());
    LoadScene(R"([{"name": "a", "components": {"Witness": {}}}])");
    const Ref<Witness> old = &Find<Witness>("a");
    TakeCalls();

    old->WhenUpdated = [] { Scenes().LoadAsync(0); };
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunUntil([&] { return !old; });
    EXPECT_EQ(Scenes().Active().Name, "Next");
    // The index lists a single scene, so 0 is the last valid number.
    EXPECT_THROW(Scenes().LoadAsync(1), std::out_of_range);
}

} // namespace
} // namespace dusk
