/*
 * Loads one scene under different indices, fires signals and compares which objects are active.
 * Each StateEnabler shows or hides its object according to the scene index and the screens opened
 * so far, so the signals within a load build on one another.
 */
#include "framework/injection/MonoDI.h"
#include "framework/signals/Signals.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

class StateEnablers : public EngineFixture {
protected:
    void LoadAs(int sceneIndex) {
        LoadScene(R"([{"name": "", "components": {"MonoDI": {}}},
            {"name": "M", "active": false, "components": {"StateEnabler": {"onMainMenu": true}}},
            {"name": "G", "components": {"StateEnabler": {"disableOnSettingsMainMenu": true}}},
            {"name": "R", "components": {"StateEnabler": {"onStoryNarative": true, "disableInCosmetics": true}}},
            {"name": "W", "components": {"StateEnabler": {"onStoryCosmetics": true}}},
            {"name": "S", "components": {"StateEnabler": {"onShop": true}}},
            {"name": "P", "components": {"StateEnabler": {"onPaidItem": true, "disableOnForceOutfit": true}}}])",
                  {"Test", sceneIndex});
    }

    // Joins the names of active objects in scene order, so W and S together read WS.
    template <class Signal>
    static std::string ShownAfter(Signal signal) {
        MonoDI::Instance->SignalBus().Fire(signal);
        std::string shown;
        Scenes().Root().ForEachObject(Search::ActiveOnly, [&](const GameObject& object) { shown += object.Name(); });
        return shown;
    }
};

TEST_F(StateEnablers, FollowTheSceneAndTheOpenScreens) {
    LoadAs(0);
    // Index 0 changes nothing: M stays inactive and the rest stay active.
    EXPECT_EQ(ShownAfter(OnSettingsOpenSignal{true}), "GRWSP");

    LoadAs(1);
    EXPECT_EQ(ShownAfter(OnHideDialogSignal{}), "MG");
    EXPECT_EQ(ShownAfter(OnSettingsOpenSignal{true}), "M");
    EXPECT_EQ(ShownAfter(OnSettingsOpenSignal{false}), "MG");

    LoadAs(2);
    EXPECT_EQ(ShownAfter(OnHideDialogSignal{}), "R");
    EXPECT_EQ(ShownAfter(OnOpenCosmetics{true}), "W");
    // Cosmetics are still open here, so W remains beside S. Closing them next brings R back
    // without touching the shop.
    EXPECT_EQ(ShownAfter(OpenShopSignal{true}), "WS");
    EXPECT_EQ(ShownAfter(OnOpenCosmetics{false}), "RS");
    EXPECT_EQ(ShownAfter(OpenShopSignal{false}), "R");
    EXPECT_EQ(ShownAfter(IsPresentPaidItem{true}), "RP");
    // The paid item is still present, but the forced outfit takes precedence and hides P.
    EXPECT_EQ(ShownAfter(ForceOutfit{true}), "R");
}

} // namespace
} // namespace dusk
