/*
 * Checks the story's visual effects in two ways: by the numbers written into materials, and by
 * pixels captured from an offscreen window. The captures cover what the numbers can't show, such
 * as colour left on the speaker or a shader that fails to compile. Effects blend over time, so the
 * waits before each reading belong to the expected values.
 */
#include "engine/data/AssetLoading.h"
#include "engine/graphics/Material.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "story/effects/PostEffect.h"
#include "support/StoryFixture.h"

#include <numeric>

namespace dusk {
namespace {

class ScreenEffects : public StoryFixture {
protected:
    static Material& MaterialNamed(const std::string& name) { return *FindAsset<Material>("effects/" + name); }
    static float Power(const std::string& property) {
        return MaterialNamed("screen-effects-material").GetFloat(property);
    }

    /// The colour drawn at a place given in fractions of the screen, from its lower left corner.
    glm::ivec3 PixelAt(Vec2 place) {
        const PixelSize at = place * Vec2(DefaultWindowSize);
        // The renderer lives for this one capture, while the window is shared by the whole test.
        return Renderer(_window).Capture().At(at.x, at.y);
    }

    long Brightness() {
        const Bitmap picture = Renderer(_window).Capture();
        // The 0L makes the running sum a long. A plain 0 would keep it in an int.
        return std::accumulate(picture.Pixels.begin(), picture.Pixels.end(), 0L);
    }

    bool IsGray(Vec2 place) {
        const glm::ivec3 color = PixelAt(place);
        // Gray means that the three channels nearly agree: (120, 125, 130) has a spread of 10 and
        // passes, while (200, 150, 90) has 110 and does not.
        return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b}) < 16;
    }

    // Two places at the same height, one on the scenery and one on the speaker, so that a partial
    // effect can be told from a full one.
    static constexpr Vec2 Sunset{0.9f, 0.62f};
    static constexpr Vec2 Face{0.34f, 0.62f};

private:
    Window _window{Window::Offscreen{}};
};

TEST_F(ScreenEffects, ThePartialGrayLeavesTheSpeakerInColour) {
    Line("c0s0l0").IsGrayScale = true;
    Line("c0s0l1").IsPartGrayScale = true;
    Open();
    Wait(0.4f);
    EXPECT_TRUE(IsGray(Sunset)) << "a scene that opens on an effect has it at once";
    EXPECT_TRUE(IsGray(Face));
    Press();
    // Read with no wait after the press: going from the full gray to the partial one frees the
    // speaker at once.
    EXPECT_TRUE(IsGray(Sunset));
    EXPECT_FALSE(IsGray(Face));
    Press();
    // The third line asks for neither effect, and the colour needs this time to come back.
    Wait(2.6f);
    EXPECT_FALSE(IsGray(Sunset));
}

TEST_F(ScreenEffects, BothVignettesBlendInButOnlyTheBlackOneFadesOut) {
    Line("c0s0l1").IsVignette = Line("c0s0l1").IsVignetteRed = true;
    Open();
    Wait(1.1f);
    const Vec2 corner{0.02f, 0.98f};
    // Taken before the vignettes start, as the base for the red that they add in the corner.
    const glm::ivec3 plain = PixelAt(corner);
    Press();
    Wait(1.25f);
    EXPECT_NEAR(Power("_PowerVignetteBlack"), 0.45, 0.02);
    EXPECT_GT(PixelAt(corner).r, plain.r + 40);

    Press();
    // One frame is enough to tell the two apart: the red power drops straight to zero while the
    // black one has barely begun to fall.
    Step();
    EXPECT_EQ(Power("_PowerVignetteRed"), 0);
    EXPECT_GT(Power("_PowerVignetteBlack"), 0.4f);
}

TEST_F(ScreenEffects, TheMirrorBulgesThenPulsesUnderASwingingSheen) {
    SceneAt("c0s0").EnvironmentPrefabId = "mirror-ballroom";
    Open();
    const Material& glass = MaterialNamed("mirror-glass");
    // The waits add up, so the bulge is read at 3, 6, 7.8 and 9 seconds after opening: a high
    // first swell, then smaller pulses.
    for (const auto& [seconds, bulge] : {std::pair(3.0f, 0.55), {3.0f, 0.1}, {1.8f, 0.37}, {1.2f, 0.19}}) {
        Wait(seconds);
        EXPECT_NEAR(glass.GetFloat("_FishEyeUvAmount"), bulge, 0.02);
    }
    // The sheen is read at 9 seconds and again at 18, near the two sides of its swing.
    EXPECT_NEAR(glass.GetVector("_Sheen").x, 1.15, 0.01);
    Wait(9);
    EXPECT_NEAR(glass.GetVector("_Sheen").x, 0.25, 0.01);
    PixelAt(Face); // A shader that does not compile is logged.
}

TEST_F(ScreenEffects, TheOutlineBrightensTheScenery) {
    Open();
    GameObject& camera = Active("Camera");
    auto& effect = camera.AddComponent<PostEffect>();
    effect.sourceCamera = camera.GetComponent<Camera>();
    effect.outlineCamera = &camera.Adopt(std::make_unique<GameObject>("Outline", false)).AddComponent<Camera>();
    Wait(1);
    const long plain = Brightness();
    // No frame is stepped between the two captures, so this flag is the one thing that differs.
    // The picture has to gain more than one percent in brightness.
    effect.isStart = true;
    EXPECT_GT(Brightness(), plain + plain / 100);
}

} // namespace

} // namespace dusk
