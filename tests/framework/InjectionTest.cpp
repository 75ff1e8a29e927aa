/*
 * Loads scenes whose components ask for services and checks which ones they receive, in what order
 * their callbacks run and what a failure stops. Cook appends each callback to a shared list, and
 * its flags make it ask early or throw. A last test covers the queue that carries actions from
 * other threads to the main one.
 */
#include "framework/injection/MonoDI.h"
#include "framework/timing/WaitRoutineSystem.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all tests, so the fixture empties it before each one.
std::vector<std::string> calls;

class Oven : public Component {};
class GasOven final : public Oven {};

class Cook : public Component, public IInject {
public:
    void OnInit() override {
        calls.push_back("init " + GetObject().Name());
        // Throws only after the call is recorded, so a failed init still shows in the list.
        if (Fails) {
            throw std::runtime_error("burnt");
        }
    }
    void OnStart() override { calls.push_back("start " + GetObject().Name()); }

    In<Oven> Stove;
    In<SignalBus> Bus;
    Get<GasOven> Own;
    Get<Oven> PlainOven;
    bool Fails = false;
    bool AsksOnWake = false;

private:
    // Awake can come before the root has started, which forces injection to happen early.
    void Awake() override {
        if (AsksOnWake) {
            MonoDI::Instance->FixDependencies({this});
        }
    }

    BOOST_DESCRIBE_CLASS(Cook, (), (Stove, Bus, Own, PlainOven, Fails, AsksOnWake), (), ())
};

// Adds no fields, so whatever it receives arrives through those of its base class.
class Chef final : public Cook {
    BOOST_DESCRIBE_CLASS(Chef, (Cook), (), (), ())
};

class Injection : public EngineFixture {
protected:
    Injection() {
        calls.clear();
        RegisterComponents<Oven, GasOven, Cook, Chef>();
    }
};

// Stove ignores the outsider, which is not below the root, and the root's GasOven, whose type is
// derived. It takes first although that object is inactive. Every init comes before any start, and
// the inactive chef gets both.
TEST_F(Injection, FieldsTakeTheFirstServiceOfExactlyTheirType) {
    LoadScene(R"([{"name": "outsider", "components": {"Oven": {}}},
                  {"name": "root", "components": {"MonoDI": {}, "GasOven": {}}, "children": [
                      {"name": "first", "active": false, "components": {"Oven": {}}},
                      {"name": "second", "components": {"Oven": {}}}]},
                  {"name": "chef", "active": false, "components": {"Chef": {}, "GasOven": {}}},
                  {"name": "cook", "components": {"Cook": {}, "Oven": {}}}])");
    const Cook& chef = Find<Cook>("chef");
    EXPECT_EQ(chef.Stove->GetObject().Name(), "first");
    EXPECT_TRUE(chef.Own);
    EXPECT_FALSE(chef.PlainOven) << "a component of a derived class is not the field's type";
    EXPECT_TRUE(Find<Cook>("cook").PlainOven);
    EXPECT_EQ(chef.Bus.Get(), &MonoDI::Instance->SignalBus());
    EXPECT_THAT(calls, ElementsAre("init chef", "init cook", "start chef", "start cook"));

    Cook& cook = Find<Cook>("cook");
    // Lends the cook an oven from another object. Injecting again must clear the field, as the
    // cook's own object has no GasOven.
    cook.Own = chef.Own;
    ASSERT_TRUE(cook.Own);
    MonoDI::Instance->FixDependencies({&cook});
    EXPECT_FALSE(cook.Own);
}

// The request from a first runs the batch for the whole scene, then one for a alone. When the root
// itself starts later, b is not injected again.
TEST_F(Injection, AskingBeforeTheRootStartsInjectsTheSceneOnceAndTheAskerTwice) {
    LoadScene(R"([{"name": "a", "components": {"Cook": {"asksOnWake": true}}},
                  {"name": "b", "components": {"Cook": {}}},
                  {"name": "root", "components": {"MonoDI": {}}}])");
    EXPECT_THAT(calls, ElementsAre("init a", "init b", "start a", "start b", "init a", "start a"));
}

// The exception from a keeps b from its init and both from their start. Asking once more adds
// neither calls nor errors.
TEST_F(Injection, AFailureEndsTheBatchWhichIsNotTriedAgain) {
    LoadScene(R"([{"name": "root", "components": {"MonoDI": {}}},
                  {"name": "a", "components": {"Cook": {"fails": true}}},
                  {"name": "b", "components": {"Cook": {}}}])");
    MonoDI::Instance->InitLazy();
    EXPECT_THAT(calls, ElementsAre("init a"));
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("burnt")));
}

using MainQueueThreads = EngineFixture;

TEST_F(MainQueueThreads, ActionsRunOnceInOrderAndOneQueuedMeanwhileWaitsAFrame) {
    LoadScene(R"([{"name": "root", "components": {"WaitRoutineSystem": {}}}])");
    WaitRoutineSystem& queue = *WaitRoutineSystem::Instance;
    std::string order;
    // Joining before the first frame means all three actions are queued by then, in a known order.
    std::thread([&] {
        queue.CallInMainThread([] { throw std::runtime_error("spilt"); });
        // Queues c before appending a, yet c lands after b, because actions added during a run
        // wait for a later frame.
        queue.CallInMainThread([&] { queue.CallInMainThread([&] { order += 'c'; }), order += 'a'; });
        queue.CallInMainThread([&] { order += 'b'; });
    }).join();

    Step();
    EXPECT_EQ(order, "ab");
    // Extra frames would expose an action that ran twice.
    Step(3);
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("spilt")));
}

} // namespace
} // namespace dusk
