/*
 * Builds small scenes from JSON components, renders them into an offscreen window and checks
 * pixels, texture memory and the number of frames and decoded pictures. Play drives the engine,
 * the renderer and the task pool in turn, so that pictures decoded in the background arrive before
 * a test looks at its counters. ColorAt captures the scene directly and needs no Play before it.
 * The effect and file source defined here put shaders, materials and pictures from memory into the
 * same paths that real assets take.
 */
#include "engine/host/Renderer.h"

#include "engine/core/TaskPool.h"
#include "engine/graphics/ImageEffect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/host/Window.h"
#include "engine/io/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Pointer.h"
#include "support/UiFixture.h"

#include <thread>

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Rgb = glm::ivec3;

constexpr const char* Backdrop = R"("Image": {"sprite": "startup"})";

struct MemoryFiles final : AssetSource {
    bool Contains(const std::string& file) const override { return Files.contains(file); }
    // Reading an absent file throws std::out_of_range from at().
    Bytes Read(const std::string& file) const override { return Files.at(file); }

    std::map<std::string, Bytes> Files;
};

// Each call makes a source of its own, so pictures that share the name "made" can still hold
// different bytes. The source is passed on as a shared pointer and needs no owner in the test.
Asset<Picture> PictureOf(Bytes contents) {
    const auto source = std::make_shared<MemoryFiles>();
    source->Files[Picture::PathOf("made")] = std::move(contents);
    return FindAsset<Picture>("made", source);
}

struct ShaderEffect final : Component, IImageEffect {
    void Use(const std::string& source) { Shading.Shader = std::make_shared<Shader>("test", source); }
    bool IsEffectOn() const override { return IsOn; }
    // Gives a test the moment before the camera renders, which the second camera's test uses to
    // fill a texture that the effect then reads.
    void OnPreRender() override { CallIfSet(BeforeRender); }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        Blit(source, destination, &Shading);
    }

    Material Shading;
    bool IsOn = true;
    Action BeforeRender;
};

class RendererTest : public UiFixture {
protected:
    /// Runs frames as the window does, until nothing is being decoded. Tells how many were drawn.
    std::uint64_t Play(int frames = 1) {
        const std::uint64_t before = Drawing.FramesDrawn();
        for (int i = 0; i < frames; ++i) {
            Step();
            // The first attempt discovers which pictures are needed and may decline to draw while
            // they are decoded. The second, after the pool has come to rest, shows them within the
            // same round.
            Drawing.DrawIfChanged();
            while (Tasks().IsBusy()) {
                std::this_thread::yield();
                // Results are delivered inside the loop, because this thread runs no engine step
                // while it waits.
                Tasks().DeliverPosted();
            }
            Drawing.DrawIfChanged();
        }
        return Drawing.FramesDrawn() - before;
    }

    /// The colour `offset` away from the middle of the screen.
    Rgb ColorAt(Vec2 offset) {
        // Scales canvas units to window pixels. With 1080 by 1920 units on 540 by 960 pixels, the
        // offset (52, 200) is the canvas point (592, 1160) and so the pixel (296, 580). Upwards is
        // positive for both, so nothing is flipped.
        const PixelSize pixel((Middle + offset) / ScreenSize * Vec2(DefaultWindowSize));
        return Drawing.Capture().At(pixel.x, pixel.y);
    }

    Window Screen{Window::Offscreen{}};
    // Declared after the window it draws to, because members are built in this order and destroyed
    // in the reverse one.
    Renderer Drawing{Screen};
};

TEST_F(RendererTest, OnlyAVisibleChangeIsDrawn) {
    // Each box is hidden in its own way or does not change: Under lies behind the full-screen
    // Back, Faded sits in a group with alpha 0, Away is far outside the screen, and Sparks has not
    // been started.
    LoadCanvas({Box("Under", {}, {100, 100}, R"("Image": {})"), Box("Back", {}, ScreenSize, Backdrop),
                Box("Page", {}, {}, R"("CanvasGroup": {"alpha": 0})", {Box("Faded", {}, {99, 99}, R"("Image": {})")}),
                Box("Away", {3000, 0}, {100, 100}, R"("Image": {})"),
                Box("Line", {}, {500, 100}, R"("Label": {"text": "Still"})"),
                Box("Sparks", {}, {}, R"("ParticleEffect": {"sprite": "ui/spark", "lifetime": 0.1})")});
    EXPECT_EQ(Play(5), 1u);

    for (const char* unseen : {"Under", "Faded", "Away"}) {
        // The fades really change colours on every step, so a renderer that only asked whether
        // anything was modified would draw here.
        Find<Image>(unseen).FadeTo(0.5f, 1);
    }
    // Setting the text that is already there must not count as a change.
    Find<Label>("Line").SetText("Still");
    EXPECT_EQ(Play(10), 0u);

    Find<Label>("Line").SetText("Moved");
    EXPECT_EQ(Play(10), 1u);

    const Bitmap still = Drawing.Capture();
    Find<ParticleEffect>("Sparks").Play();
    // Particles need a new frame while they live. With a lifetime of 0.1 seconds they are gone
    // before the next ten rounds, and the picture has to return exactly to what it was.
    EXPECT_GT(Play(10), 3u);
    EXPECT_EQ(Play(10), 0u);
    EXPECT_TRUE(Drawing.Capture().Pixels == still.Pixels);
}

TEST_F(RendererTest, APictureIsDecodedOnceVisibleAtTheWindowsSizeAndTheFrameWaitsForIt) {
    LoadCanvas({Box("Page", {}, {}, R"("CanvasGroup": {"alpha": 0})", {Box("Back", {}, ScreenSize, Backdrop)})});
    Play();
    EXPECT_EQ(Drawing.PicturesDecoded(), 0u);

    Find<CanvasGroup>("Page").SetAlpha(1);
    // The page has just become visible and its picture is still missing, so no frame is drawn
    // rather than one without it.
    EXPECT_FALSE(Drawing.DrawIfChanged());
    EXPECT_EQ(Play(), 1u);
    // One texture of the window's size with four bytes a pixel, whatever the size of the picture's
    // file.
    EXPECT_EQ(Drawing.TextureBytes(), 540u * 960 * 4);

    Find<Image>("Back").SetSprite(nullptr);
    Play();
    // The same bytes arrive under another name and from another source. That the very first
    // attempt draws, and the decode count stays at 1, means the picture was recognised by its
    // contents.
    Find<Image>("Back").SetSprite(PictureOf(Resources().Read(Picture::PathOf("startup"))));
    EXPECT_TRUE(Drawing.DrawIfChanged());
    EXPECT_EQ(Drawing.PicturesDecoded(), 1u);
}

TEST_F(RendererTest, APictureThatShrinksGetsMipmapsOnceAndKeepsItsColours) {
    LoadCanvas({Box("Disc", {}, {202, 150}, R"("Image": {"sprite": "ui/disc", "color": "#00FF00"})")});
    Play();
    const std::size_t plainBytes = Drawing.TextureBytes();

    Find<Image>("Disc").GetTransform().SetScale(Vec3(0.1f));
    // Five rounds at the small scale may decode only once more: the first decode was for the plain
    // texture, the second for the larger one with mipmaps.
    Play(5);
    EXPECT_EQ(Drawing.PicturesDecoded(), 2u);
    EXPECT_GT(Drawing.TextureBytes(), plainBytes);
    EXPECT_EQ(ColorAt({0, 0}), Rgb(0, 255, 0));
}

TEST_F(RendererTest, AKeptShaderIsUsedAgainAndADamagedOneReplaced) {
    LoadCanvas({Box("Red", {}, {500, 500}, R"("Image": {"color": "#FF0000"})")});
    const auto drawAfresh = [&] {
        const PixelSize middle = DefaultWindowSize / 2;
        // A temporary renderer has no shaders of its own in memory, so it must get them from the
        // cache folder or build them.
        EXPECT_EQ(Rgb(Renderer(Screen).Capture().At(middle.x, middle.y)), Rgb(255, 0, 0));
        // The cache may be written by a task, so the pool has to be idle before the test looks at
        // the file.
        RunUntil([] { return !Tasks().IsBusy(); });
    };
    drawAfresh();
    // Takes the first entry of the folder. Dereferencing is valid only because the renderer above
    // has left at least one file there.
    const std::filesystem::path file = *std::filesystem::directory_iterator(App().DataFolder / "shader-cache");
    const auto writtenAt = std::filesystem::last_write_time(file);
    drawAfresh();
    // An unchanged time shows that the second renderer used the file without writing it again.
    EXPECT_EQ(std::filesystem::last_write_time(file), writtenAt);

    const Bytes damaged = ReadFile(file).substr(0, 100);
    WriteFileAtomically(file, damaged);
    drawAfresh();
    EXPECT_GT(ReadFile(file).size(), damaged.size());
}

TEST_F(RendererTest, PicturesThatLeftTheScreenAreFreed) {
    LoadCanvas({Box("Back", {}, ScreenSize, Backdrop)});
    Bytes contents = Resources().Read(Picture::PathOf("startup"));
    for (int i = 0; i < 16; ++i) {
        // One more trailing blank in each round makes the bytes differ while the picture stays
        // readable. Otherwise the texture would be reused and nothing would pile up.
        Find<Image>("Back").SetSprite(PictureOf(contents += ' '));
        Play();
    }
    EXPECT_EQ(Drawing.PicturesDecoded(), 16u);
    // Each texture takes 540 * 960 * 4 = 2,073,600 bytes. Sixteen would need about 33 million, and
    // the limit of 25,165,824 has room for twelve, so at least four must have been freed.
    EXPECT_LT(Drawing.TextureBytes(), 24u << 20);
}

TEST_F(RendererTest, ADamagedPictureIsLoggedOnceAndLeftOut) {
    LoadCanvas({Box("Red", {}, {500, 500}, R"("Image": {"color": "#FF0000"})"), Box("Bad", {}, {99, 99}, Backdrop)});
    const Bytes whole = Resources().Read(Picture::PathOf("characters/mira/portrait"));
    // One case fails at the very start of decoding, the other is a real picture that breaks off
    // halfway.
    for (const Bytes& damaged : {Bytes("no picture"), whole.substr(0, whole.size() / 2)}) {
        Find<Image>("Bad").SetSprite(PictureOf(damaged));
        // The fade forces new frames, which gives the renderer several chances to try the damaged
        // picture, and to log it, again.
        Find<Image>("Bad").FadeTo(0.5f, 1);
        EXPECT_GT(Play(5), 0u);
        // The red box behind shows through, so a damaged picture leaves no placeholder.
        EXPECT_EQ(ColorAt({}), Rgb(255, 0, 0));
        EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("\"made\" is damaged")));
    }
}

TEST_F(RendererTest, AlphaMasksFillsAndThePressedLookReachThePixels) {
    const auto white = [](const std::string& name, const std::string& fields = "") {
        return Box(name, {}, {400, 100}, R"("Image": {)" + fields + "}");
    };
    // The expected colours follow from these numbers on a black background. A: 0.5 * 128/255 * 255
    // is 64. B: the parent's alpha 0x33 gives 51. C: the mask reaches 50 units from its centre,
    // between 48 and 52. D: a quarter of 400 units fills from -200 to -100, between -102 and -98.
    LoadCanvas({Box("Group", {0, 600}, {}, R"("CanvasGroup": {"alpha": 0.5})", {white("A", R"("color": "#FF000080")")}),
                Box("Parent", {0, 400}, {}, R"("Image": {"color": "#FFFFFF33"})",
                    {white("B", R"("followsParentAlpha": true)")}),
                Box("Mask", {0, 200}, {100, 100}, R"("Mask": {})", {white("C")}),
                Box("Bar", {0, -200}, {}, "", {white("D", R"("type": "Filled", "fillAmount": 0.25)")}),
                Box("Button", {}, {}, R"("Button": {"pressedTint": "#00FF00"})", {white("E")})});
    Pointer().QueuePress(Middle);
    // The queued press only takes effect in a step, and the button must be pressed before the
    // first capture.
    Step();
    const std::pair<Vec2, Rgb> expected[] = {
        {{0, 600}, {64, 0, 0}},   {{0, 400}, Rgb(51)},   {{48, 200}, Rgb(255)}, {{52, 200}, Rgb(0)},
        {{-102, -200}, Rgb(255)}, {{-98, -200}, Rgb(0)}, {{0, 0}, {0, 255, 0}},
    };
    for (const auto& [offset, color] : expected) {
        EXPECT_EQ(ColorAt(offset), color) << offset.x << ", " << offset.y;
    }
    // The pressed tint is applied while drawing and must not be written into the image's own
    // colour.
    EXPECT_EQ(Find<Image>("E").GetColor(), Color::White());
}

TEST_F(RendererTest, SlicedPicturesShowNoSeamsOrFringesAtAnySize) {
    LoadCanvas(
        {Box("Paper", {}, ScreenSize, R"("Image": {})"),
         Box("Panel", {3.3f, 7}, {501, 333}, R"("Image": {"sprite": "ui/round", "type": "Sliced", "border": 32})")});
    for (const PixelSize size : {PixelSize(540, 960), PixelSize(423, 752), PixelSize(1215, 2160)}) {
        // White on white: a gap or a dark fringe between slices would pull some value below 252.
        EXPECT_GE(std::ranges::min(Drawing.Capture(size).Pixels), 252) << size.x;
    }
    Find<Image>("Paper").SetColor({0, 0, 0, 1});
    const Bitmap shot = Drawing.Capture({423, 752});
    // At 423 pixels for 1080 units the panel runs from about 114.7 to 310.9, so these columns stay
    // just inside its soft edges. Row 378 goes through its middle, and black paper would shine
    // through any seam.
    for (int x = 116; x < 309; ++x) {
        EXPECT_EQ(shot.At(x, 378).r, 255) << x;
    }
}

TEST_F(RendererTest, TextIsRasterisedAtTheRealSizeAndSurvivesAFullAtlas) {
    LoadCanvas({Box("Letter", {}, {1000, 1000}, R"("Label": {"text": "<color=#00FF00>Н</color>", "size": 400})")});
    for (const int width : {270, 2160}) {
        const Bitmap shot = Drawing.Capture({width, width * 16 / 9});
        int solid = 0;
        int blurred = 0;
        for (int x = 0; x < width; ++x) {
            // The row is moved off the middle to miss the crossbar of the letter, so that it cuts
            // just the two stems.
            const Rgb color = shot.At(x, shot.Size.y / 2 + width / 12);
            solid += color == Rgb(0, 255, 0);
            blurred += color != Rgb(0, 255, 0) && color != Rgb(0);
        }
        EXPECT_GT(solid, width / 30);
        // The same limit holds at 270 and at 2160 pixels. Glyphs stretched from one fixed size
        // would have edges that widen with the screen.
        EXPECT_LE(blurred, 4) << "one pixel for each edge of the two stems";
    }

    const Bitmap before = Drawing.Capture();
    Find<Label>("Letter").SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Five slightly different widths ask for the whole alphabet at five glyph sizes, which crowds
    // the atlas. The first letter must then come back pixel for pixel.
    for (int width = 1000; width < 1005; ++width) {
        Drawing.Capture({width, width * 16 / 9});
    }
    Find<Label>("Letter").SetText("<color=#00FF00>Н</color>");
    EXPECT_TRUE(Drawing.Capture().Pixels == before.Pixels);
}

TEST_F(RendererTest, ACameraShowsSpritesAtAHundredPixelsAUnit) {
    Load({Box("Eye", {}, {}, R"("Camera": {"orthographicSize": 0.96, "background": "#0000FF"})"),
          Box("Tile", {5, 0}, {}, R"("SpriteRenderer": {"sprite": "ui/round", "color": "#FF0000"})")});
    const Bounds bounds = Find<SpriteRenderer>("Tile").Bounds();
    EXPECT_EQ(bounds.Center, Vec3(5, 0, 0));
    EXPECT_EQ(bounds.Size, Vec3(0.96f, 0.96f, 0));
    // The camera still stands at the origin and the tile five units to its right, outside the
    // view.
    EXPECT_EQ(ColorAt({}), Rgb(0, 0, 255));

    // The tile spans -0.48 to 0.48 in height, so its top edge now lies on the camera's axis. Half
    // the view is 0.96 units or 960 canvas units, which puts the offset -940 at height -0.46, just
    // inside the lower edge.
    Find("Eye").GetTransform().SetPosition({5, 0.48f, -10});
    EXPECT_EQ(ColorAt({0, 20}), Rgb(0, 0, 255));
    EXPECT_EQ(ColorAt({0, -20}), Rgb(255, 0, 0));
    EXPECT_EQ(ColorAt({0, -940}), Rgb(255, 0, 0));
}

TEST_F(RendererTest, ASpriteFollowsItsSharedMaterial) {
    const auto source = std::make_shared<MemoryFiles>();
    source->Files = {{"configs/glow.json", R"({"Shader": "glow", "Vectors": {"_Glow": [0, 1, 0, 1]}})"},
                     {"shaders/glow.frag", "uniform vec4 _Glow; void main() { fragColor = _Glow * tint; }"}};
    Load({Box("Eye", {}, {}, R"("Camera": {})")});
    Prefab("tile", Box("Tile", {}, {}, R"("SpriteRenderer": {"sprite": "ui/round", "material": "glow"})"), source)
        .Instantiate(Scenes().Root());
    EXPECT_EQ(ColorAt({}), Rgb(0, 255, 0));
    Play();
    // The sprite itself is not touched. The change of its material alone must cause one frame, and
    // no more in the later rounds.
    Find<SpriteRenderer>("Tile").SharedMaterial()->SetVector("_Glow", {0, 0, 1, 1});
    EXPECT_EQ(Play(3), 1u);
    EXPECT_EQ(ColorAt({}), Rgb(0, 0, 255));
}

TEST_F(RendererTest, EffectsCoverCameraCanvasesButNotOverlaysAndRestWhileTheirMaterialDoes) {
    const auto red = [](const std::string& name, float y) {
        return Box(name, {0, y}, {100, 100}, R"("Image": {"color": "#FF0000"})");
    };
    Load({Box("Eye", {}, {}, R"("Camera": {})"), CanvasOf({red("Over", -300)}),
          CanvasOf({red("Under", 300)}, "Inside", R"("renderMode": "ScreenSpaceCamera", "camera": "Eye")")});
    // The swizzle brga moves red to green and green to blue. One pass with _Power 1 turns red into
    // green, two turn it into blue, and _Power 0 leaves the colour alone.
    const char* rotate = "uniform float _Power; void main() { vec4 c = texture(_MainTex, uv); "
                         "fragColor = mix(c, c.brga, _Power); }";
    auto& first = Find("Eye").AddComponent<ShaderEffect>();
    auto& second = Find("Eye").AddComponent<ShaderEffect>();
    first.Use(rotate);
    second.Use(rotate);
    first.Shading.SetFloat("_Power", 1);
    EXPECT_EQ(ColorAt({0, 300}), Rgb(0, 255, 0));
    EXPECT_EQ(ColorAt({0, -300}), Rgb(255, 0, 0));
    Play();

    // Writing the value that is already set must not wake the renderer.
    first.Shading.SetFloat("_Power", 1);
    EXPECT_EQ(Play(), 0u);
    second.Shading.SetFloat("_Power", 1);
    EXPECT_EQ(Play(), 1u);
    EXPECT_EQ(ColorAt({0, 300}), Rgb(0, 0, 255));
    Play();
    first.IsOn = false;
    EXPECT_EQ(Play(), 1u);
    EXPECT_EQ(ColorAt({0, 300}), Rgb(0, 255, 0));

    // A shader that does not compile drops its effect from the chain. The first effect is off as
    // well, so the original red appears.
    second.Use("no shader at all");
    EXPECT_FALSE(second.Shading.Shader->IsSupported());
    EXPECT_EQ(ColorAt({0, 300}), Rgb(255, 0, 0));
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("\"test\" cannot be used")));
}

TEST_F(RendererTest, AnEffectReadsWhatASecondCameraRenderedForIt) {
    // The spy and its tile are 50 units away, so the main camera cannot see the tile directly.
    Load({Box("Eye", {}, {}, R"("Camera": {"background": "#FF0000"})"), Box("Spy", {50, 0}, {}, R"("Camera": {})"),
          Box("Tile", {50, 5}, {}, R"("SpriteRenderer": {"sprite": "ui/round", "color": "#00FF00"})")});
    auto& effect = Find("Eye").AddComponent<ShaderEffect>();
    effect.Use("uniform sampler2D _Extra; void main() { fragColor = texture(_MainTex, uv) + texture(_Extra, uv); }");
    auto& spy = Find<Camera>("Spy");
    spy.SetTargetTexture(std::make_shared<RenderTexture>(270, 480, 16));
    effect.Shading.SetTexture("_Extra", spy.TargetTexture());
    // The texture has to be filled before the main camera's effect samples it.
    effect.BeforeRender = [&] { spy.Render(); };
    // Green added to the red background gives yellow where the spy sees its tile. The lower half
    // stays red, which also shows that the texture is not upside down.
    EXPECT_EQ(ColorAt({0, 500}), Rgb(255, 255, 0));
    EXPECT_EQ(ColorAt({0, -500}), Rgb(255, 0, 0));
}

TEST_F(RendererTest, AScreenshotThatCannotBeWrittenIsAnError) {
    Drawing.SaveScreenshot(Data.Path() / "shot.png");
    EXPECT_GT(std::filesystem::file_size(Data.Path() / "shot.png"), 0u);
    // The folder does not exist, so the write fails and the caller must hear of it.
    EXPECT_THROW(Drawing.SaveScreenshot(Data.Path() / "missing/shot.png"), std::runtime_error);
}

} // namespace
} // namespace dusk
