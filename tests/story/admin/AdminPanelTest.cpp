/*
 * Checks the admin's panel in a story: hidden from an ordinary player, and with the flag set a
 * list of points and a way to jump to a scene.
 */
#include "story/admin/AdminPanel.h"

#include "playerdata/DataBaseProxy.h"
#include "support/StoryFixture.h"

namespace dusk {
namespace {

using Admin = StoryFixture;

TEST_F(Admin, OnlyAnAdminSeesThePointsAndJumpsToAScene) {
    Open();
    Player().AddActorsPoints({{"kai", 2}, {"stranger", 9}});
    AdminPanel& panel = *Scenes().Find<AdminPanel>();
    panel.ShowDebugStats();
    panel.ShowDebugIfPossible();
    EXPECT_FALSE(IsShown("AdminStats") || IsShown("AdminList"));

    DataBaseProxy::Instance().SetBool(DataBaseProxy::IsAdminID, true);
    panel.ShowDebugStats();
    EXPECT_THAT(panel.DebugText->Text(), testing::StartsWith("Is Available: true \nАдриан: 0\nКай: 3\n"));
    // "stranger" is no actor of this story, so those 9 points must not be listed.
    EXPECT_THAT(panel.DebugText->Text(), testing::Not(testing::HasSubstr("9")));

    panel.ShowDebugIfPossible();
    Step();
    Tap("\"c1\"");
    Step();
    EXPECT_EQ(panel.RootDebug->GetObject().Children().size(), 3);
    Tap("\"c1 :c1s2\"");
    UntilScene("MainMenu");
    // The jump saves the chosen scene's first sentence.
    EXPECT_EQ(DataHandler::GetSave(DefaultStoryId), (ProgressData{"c1", "c1s2", "c1s2l0"}));
}

} // namespace

} // namespace dusk
