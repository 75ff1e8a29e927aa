/*
 * Plays short stretches of a story and checks what stands around the text: the environment, the
 * camera, the speaker's view, the fade and the drawn frames. Tests edit lines and scenes before
 * Open, then alternate presses with waits of game time, because fades and camera moves need time
 * to run. A Ref held from before a press shows whether that object survived: it turns false once
 * the object is gone.
 */
#include "content/bundles/AssetBundlePath.h"
#include "engine/graphics/Camera.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "engine/ui/Image.h"
#include "panels/errors/CanvasLoadWarning.h"
#include "story/dialog/DialogBackgroundHandler.h"
#include "story/views/DialogActorView.h"
#include "support/StoryFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Staging : public StoryFixture {
protected:
    static Ref<GameObject> Speaker() { return &Active("Dialog/ActorView"); }
    static float Darkness() { return Active("Black").GetComponent<Image>()->Alpha(); }
};

TEST_F(Staging, TheEnvironmentChangesOnlyUnderAFade) {
    Line("c0s0l2").IsFade = true;
    SceneAt("c0s1").EnvironmentPrefabId = "workshop";
    Open();
    Ref<GameObject> environment = &Active("Environment");
    EXPECT_TRUE(IsShown("Speech")) << "the first sentence has no fade";
    Press();
    Wait(1.1f);
    EXPECT_TRUE(environment);

    // The first pass fades because the line asks for it, the second on the move to a scene with
    // another environment.
    for (const char* next : {"c0s0l2", "c0s1l0"}) {
        Press();
        // The old environment must outlast the darkening: it is still there at 0.45 s and gone at
        // 0.5 s, when the screen is fully black.
        Wait(0.45f);
        EXPECT_TRUE(environment);
        EXPECT_FALSE(IsShown("Speech"));
        Wait(0.05f);
        EXPECT_FLOAT_EQ(Darkness(), 1);
        EXPECT_FALSE(environment);
        Until(TextOf(next));
        EXPECT_EQ(Darkness(), 0);
        // Take hold of the new environment, or the second pass would watch a Ref that is already
        // false.
        environment = &Active("Environment");
    }
}

TEST_F(Staging, TheCameraShowsTheBackgroundsHeightAndLeansTowardTheSpeaker) {
    Line("c0s0l1").ActorPosition = ActorPosition::Right;
    Line("c0s0l2").ActorId = "elise";
    Open();
    Camera& camera = *Active("Camera").GetComponent<Camera>();
    // Any size other than 9.6 will do here, so that the last check proves the camera was fitted.
    camera.SetOrthographicSize(5);
    Wait(0.1f);
    // The presses reach c0s0l1, c0s0l2 and c0s1l0 in turn, and the camera shifts two units toward
    // the speaker's side.
    for (const auto& [slot, x] : {std::pair("Right", 2.0f), {"Center", 0.0f}, {"Left", -2.0f}}) {
        Press();
        Wait(2.1f);
        EXPECT_TRUE(IsShown(slot));
        EXPECT_EQ(camera.GetTransform().Position(), Vec3(x, 0, -10));
    }
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 9.6f);
}

TEST_F(Staging, WithoutAFadeTheSpeakerComesBeforeTheNewSceneSoTheCameraStandsSquare) {
    SceneAt("c0s1").EnvironmentPrefabId = "workshop";
    Line("c0s1l0").ActorPosition = Line("c0s1l1").ActorPosition = ActorPosition::Right;
    // The first test shows this line fading without being told to, so the fade has to be switched
    // off here.
    Line("c0s1l0").IsFade = false;
    Open("c0s0l2");
    const Camera& camera = *Active("Camera").GetComponent<Camera>();
    Wait(0.1f);
    Press();
    Wait(2.1f);
    const Vec3 square =
        Active("Environment").GetComponent<DialogBackgroundHandler>()->GetPositionOfBackground() - Vec3(0, 0, 10);
    EXPECT_EQ(camera.GetTransform().Position(), square) << "the lean toward her was made before the camera was fitted";
    Press();
    Wait(2.1f);
    // The second line stays in the same scene, so now the lean of +2 for a speaker on the right
    // shows.
    EXPECT_EQ(camera.GetTransform().Position(), square + Vec3(2, 0, 0));
}

TEST_F(Staging, OnlyTheHeroinesViewIsKept) {
    Line("c0s0l1").ActorId = "kai";
    Open();
    const Ref<GameObject> heroine = Speaker();
    Press();
    const Ref<GameObject> kai = Speaker();
    EXPECT_NE(kai, heroine);
    Press();
    Step();
    // The same object returns for the heroine, while kai's view is destroyed when she takes over.
    EXPECT_EQ(Speaker(), heroine);
    EXPECT_FALSE(kai);
}

TEST_F(Staging, APressDuringAFadeReplacesItsSentence) {
    Line("c0s1l0").ActorId = Line("c0s1l1").ActorId = "kai";
    SceneAt("c0s1").EnvironmentPrefabId = "workshop";
    Open("c0s0l2");
    const Ref<GameObject> environment = &Active("Environment");
    // No time passes between the two presses, so the second one falls inside the fade that the
    // first began.
    Press();
    Press();
    Wait(2);
    EXPECT_TRUE(IsShown(TextOf("c0s1l1")));
    EXPECT_FALSE(Speaker()->GetComponent<DialogActorView>()->IsMainCharacter());
    EXPECT_FALSE(environment);
}

TEST_F(Staging, AMissingViewRaisesTheLoadWarning) {
    // The bundle has to go before the story opens, so that kai's view has nothing to load from
    // when the press asks for it.
    std::filesystem::remove(AssetBundlePath::GetClientCache("fourth/kai"));
    Line("c0s0l1").ActorId = "kai";
    Open();
    Press();
    Step();
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("kai")));
    EXPECT_TRUE(CanvasLoadWarning::Instance()->GetObject().Child(0).IsActiveInHierarchy());
}

TEST_F(Staging, AStillSentenceDrawsNothing) {
    // Accessories, an emotion, a vignette and a paid answer are put together so that a part that
    // goes on changing after it has settled would cause a redraw.
    Line("c0s0l0").AccessoiriesId = 1;
    Line("c0s0l1").ActorId = "kai";
    Line("c0s0l1").ActorEmotion = "Happy";
    Line("c0s0l1").IsVignette = true;
    AddAnswer("c0s0l1", "paid").AmountDiamodsToOpen = 3;
    Open();
    Press();
    Wait(3);

    Window window{Window::Offscreen{}};
    Renderer renderer(window);
    Until([&] { return renderer.DrawIfChanged(); });
    // The first draw came after the three seconds of settling, so the count stays at 1 through 300
    // more frames unless something still changes.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        renderer.DrawIfChanged();
    }
    EXPECT_EQ(renderer.FramesDrawn(), 1);
}

} // namespace

} // namespace dusk
