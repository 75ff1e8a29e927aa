/*
 * Opens the authored scenes in each language and makes one panel at a time visible, without the
 * events that would normally show it. Check then inspects the panel's labels and compares the
 * buttons that can be pressed with the panel's own.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycast.h"
#include "sandbox/servers/LocalServices.h"
#include "support/RoutingFixture.h"

namespace dusk {
namespace {

/// The authored modal panels, each opened by itself in a scene that holds it.
class PanelLookTest : public RoutingFixture {
protected:
    // Matches by the end of the path, inactive objects included, since panels may start hidden.
    // The scene must hold a match; if several fit, the last one visited is used.
    void Check(const std::string& path) {
        SCOPED_TRACE(path);
        Ref<GameObject> panel;
        Scenes().Root().ForEachObject(Search::IncludeInactive, [&](GameObject& object) {
            if (object.PathEndsWith(path)) {
                panel = &object;
            }
        });
        panel->SetActive(true);
        panel->GetComponent<CanvasGroup>()->SetAlpha(1);
        Step(3);

        for (const Label* label : panel->GetComponentsInChildren<Label>()) {
            EXPECT_THAT(label->Text(), testing::Not(testing::AnyOf("", MissingText)));
            EXPECT_FALSE(label->Overflows() || label->HasMissingGlyphs()) << label->Text();
        }
        // The comparison is exact and ordered, so a button outside the panel that can still be
        // pressed fails it, as does a covered one inside.
        EXPECT_THAT(PressableButtons(), testing::ElementsAreArray(panel->GetComponentsInChildren<Button>()));
        // Hidden again so that its buttons do not count in the next panel's check.
        panel->SetActive(false);
    }

    void Open(const std::string& scene) {
        Scenes().Load(scene);
        Step(2);
    }
};

TEST_F(PanelLookTest, EachFitsInBothLanguagesAndLetsOnlyItsOwnButtonsBePressed) {
    LaunchToFirstChoice();
    // A bundle that arrived would hide the loading scene's warnings.
    Service<LocalServices>().Down.Cdn = true;
    for (const std::string& language : DataHandler::Languages()) {
        // Set before the scenes open, so their labels load in this language.
        DataHandler::SetCurrentLanguage(language);
        Open(SceneName::MainMenu);
        for (const std::string panel :
             {"CanvasAdsWarning", "ResetWarning", "CanvasWarningUserExists", "CanvasUpdateToken", "CanvasLoadWarning",
              "CanvasErrorServer", "CanvasErrorUpdateByDev", "CanvasErrorDevice", "CanvasWaitForLoad"}) {
            Check(panel + "/Root");
        }
        Open("StartUp");
        Check("CanvasGDPR/Root");
        Check("CanvasError/Root");

        Open(SceneName::Loading);
        // These paths name the panel itself, without a "Root" child.
        Check("WeakInternet");
        Check("NotDownloaded");
    }
}

} // namespace
} // namespace dusk
