/*
 * Builds a settings panel from JSON, taps its buttons and checks the haptic switch, the ways to
 * open and close the view, and the pages opened. The handler sits on the canvas and finds the view
 * and both marks by object name, so those names must match the ones in its fields.
 */
#include "framework/ui/SettingsHandler.h"

#include "engine/io/Preferences.h"
#include "framework/ui/UiHelper.h"
#include "services/Deployment.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;

constexpr Vec2 Outside{20, 20};

class HapticsPanel : public EngineFixture {
protected:
    void Load(const std::string& url = "") {
        // Buttons are 100 wide and their centres 200 apart, so neighbours never overlap.
        const auto button = [](const char* name, int x, const char* operation) {
            return Json{
                {"name", name},
                {"transform", {{"_position", {x, 0, 0}}, {"_sizeDelta", {100, 100}}}},
                {"components",
                 {{"Image", Json::object()}, {"Button", {{"onClick", std::string("SettingsHandler.") + operation}}}}}};
        };
        // Gear stays out of the view, which is hidden at first, so that it can be tapped to open
        // it.
        const Json view{{"name", "View"},
                        {"children",
                         {button("Enable", -200, "OnEnableHaptic"),
                          button("Disable", 0, "OnDisableHaptic"),
                          button("Privacy", 200, "OpenPrivacyPolicy"),
                          {{"name", "On"}},
                          {{"name", "Off"}}}}};
        const Json handler{{"url", url}, {"view", "View"}, {"hapticOn", "On"}, {"hapticOff", "Off"}};
        const Json canvas{{"name", "Canvas"},
                          {"components", {{"Canvas", Json::object()}, {"SettingsHandler", handler}}},
                          {"children", {button("Gear", 400, "OpenView"), view}}};
        LoadScene(Json::array({canvas}).dump());
    }

    void Tap(Vec2 position) {
        Pointer().QueueTap(position);
        Step();
    }
    // A button that offers no tap point is replaced by a tap outside the interface, which would
    // close an open view instead of failing here.
    void Tap(std::string_view name) { Tap(FindTapPoint(Find(name)).value_or(Outside)); }

    static bool IsOpen() { return Find("View").IsActiveSelf(); }
    // Gives the on mark first, then the off mark; exactly one should be active.
    static std::pair<bool, bool> Marks() { return {Find("On").IsActiveSelf(), Find("Off").IsActiveSelf()}; }
};

TEST_F(HapticsPanel, TheSwitchStartsOffAndOutlivesTheRun) {
    Load();
    EXPECT_FALSE(SettingsHandler::IsHaptic());
    EXPECT_EQ(Marks(), std::pair(false, true));

    Tap("Gear");
    Tap("Enable");
    EXPECT_EQ(Marks(), std::pair(true, false));
    EXPECT_EQ(Prefs().GetInt("Haptic"), 1);

    // The scene is built anew after the restart, so the mark can only come from the stored
    // preference.
    Restart();
    Load();
    EXPECT_EQ(Marks(), std::pair(true, false));
    Tap("Gear");
    Tap("Disable");
    EXPECT_FALSE(SettingsHandler::IsHaptic());
    EXPECT_EQ(Marks(), std::pair(false, true));
}

TEST_F(HapticsPanel, ClosesByItsButtonOrByAReleaseOutsideTheInterface) {
    // Asked before a scene is loaded, when there is no interface to hit.
    EXPECT_FALSE(UiHelper::IsOnUi());
    Load();
    EXPECT_FALSE(IsOpen());
    Tap("Gear");
    EXPECT_TRUE(IsOpen());
    // The button toggles: a second tap closes the view, even though its operation is called
    // OpenView.
    Tap("Gear");
    EXPECT_FALSE(IsOpen());

    Tap("Gear");
    // Press and release are stepped apart to show that the press alone leaves the view open.
    Pointer().QueuePress(Outside);
    Step();
    EXPECT_TRUE(IsOpen());
    Pointer().QueueRelease(Outside);
    Step();
    EXPECT_FALSE(IsOpen());

    // After closing by an outside release, a single tap must open the view again, so the toggle
    // has to follow that way of closing too.
    Tap("Gear");
    EXPECT_TRUE(IsOpen());
}

TEST_F(HapticsPanel, ThePrivacyPageIsItsOwnOrElseTheDeployments) {
    Provide<Deployment>().Pages.PrivacyPolicy = "https://example.com/deployed";
    for (const char* url : {"https://example.com/own", ""}) {
        Load(url);
        Tap("Gear");
        Tap("Privacy");
    }
    // Opened pages add up over both loads and are compared in order.
    EXPECT_THAT(Phone->OpenedPages, ElementsAre("https://example.com/own", "https://example.com/deployed"));
}

} // namespace
} // namespace dusk
