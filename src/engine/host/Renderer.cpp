/*
 * Keeps the window showing the current plan and redraws only when something changed. PrepareFor
 * plans again when the world's visual revision, the window size or the active effects differ, and
 * tells whether there is a new picture ready to draw; Draw then executes the plan and presents it.
 * Window and captures share one atlas and one set of pictures, so a capture voids the window's
 * plan. Attach must come before Prepare or Capture, whereas PrepareAhead uses neither window nor
 * device.
 */
#include "engine/host/Renderer.h"

#include "engine/core/Log.h"
#include "engine/graphics/ImageEffect.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/host/FramePlan.h"
#include "engine/host/Window.h"
#include "engine/scene/World.h"

#include <array>

namespace dusk {
namespace {

constexpr Color Black{0, 0, 0, 1};

// Valid for every stage but the last, whose effect is null; the plan takes in only components that
// are an IImageEffect.
IImageEffect& AsEffect(const Ref<Component>& component) {
    return dynamic_cast<IImageEffect&>(*component);
}

} // namespace

class Renderer::Implementation {
public:
    void Attach(Window& window) {
        _window = &window;
        _device.emplace(Pictures, _glyphs);
    }

    bool Prepare() {
        // TakeDamage stands first so that it is called even when the window is already stale. Poll
        // below is placed first for the same reason.
        _isStale = _window->TakeDamage() || _isStale;
        return !_window->IsMinimised() && PrepareFor(_window->Pixels());
    }

    bool PrepareFor(PixelSize window) {
        const Cause now{Service<World>().VisualRevision(), window, FindImageEffects(EffectFilter::OnlyOn)};
        if (_plannedFor != now) {
            FramePlan plan = Plan(PixelSize(Letterbox(now.WindowSize).Size));
            // An equal plan needs no drawing unless the window size changed, since the box may
            // then sit elsewhere even at the same size.
            _isStale = _isStale || !_plannedFor || _plannedFor->WindowSize != now.WindowSize || plan != _plan;
            _plan = std::move(plan);
            _plannedFor = now;
        }
        _isStale = Pictures.Poll() || _isStale;
        // The stale mark outlives a false answer, so a later call returns true once the pictures
        // are there.
        return _isStale && Pictures.AreReady();
    }

    void Draw() {
        if (!_plannedFor || !Pictures.AreReady()) {
            return;
        }
        DrawToWindow();
        _window->Present();
        _isStale = false;
        ++FramesDrawn;
    }

    Bitmap Capture(PixelSize size) {
        // The pictures and glyphs that the window's plan relies on may not outlast this one.
        _plannedFor.reset();
        const FramePlan plan = Plan(size);
        Pictures.Finish();
        RenderTexture target(size.x, size.y);
        Execute(plan, target);
        return _device->Read(target);
    }

    PictureTextures Pictures;
    std::uint64_t FramesDrawn = 0;

private:
    /// While these stay the same there is no need to plan again.
    struct Cause {
        std::uint64_t Revision;
        PixelSize WindowSize;
        std::vector<Ref<Component>> Effects;

        bool operator==(const Cause&) const = default;
    };

    FramePlan Plan(PixelSize size) {
        // Set before planning, so that the world is drawn for this size. A capture leaves its own
        // size here until the next Prepare plans for the window again.
        Display().Pixels = size;
        FramePlan plan = PlanFrame(size, _glyphs);
        Pictures.BeginFrame(size);
        for (const FramePlan::Stage& stage : plan.Stages) {
            Pictures.Want(stage.List);
        }
        return plan;
    }

    void DrawToWindow() {
        const Rect box = Letterbox(_plannedFor->WindowSize);
        RenderTexture screen(static_cast<int>(box.Size.x), static_cast<int>(box.Size.y));
        _device->Targets().MapToWindow(screen, PixelSize(box.Min));
        Execute(_plan, screen);
    }

    void Execute(const FramePlan& plan, RenderTexture& screen) {
        // Calls the effects that are off as well. One that turns on here enters a later plan,
        // because the active effects are part of Cause.
        for (const Ref<Component>& effect : FindImageEffects(EffectFilter::All)) {
            Guarded([&] { AsEffect(effect).OnPreRender(); });
        }
        const std::size_t last = plan.Stages.size() - 1;
        // With three stages, 0 and 1 draw into the two scratch textures and 2 into the screen. The
        // first effect reads scratch 0 and writes scratch 1; the second reads scratch 1 and writes
        // the screen.
        const auto targetOf = [&](std::size_t stage) -> RenderTexture& {
            return stage == last ? screen : Scratch(stage, screen.Size());
        };
        _device->Clear(screen, Black);
        if (last > 0) {
            // Later targets receive their picture from the effect before them, and the next list
            // is drawn on top of it.
            _device->Clear(targetOf(0), Black);
        } else {
            _scratch = {};
        }
        for (std::size_t i = 0; i <= last; ++i) {
            Guarded([&] { _device->Draw(plan.Stages[i].List, targetOf(i)); });
            if (i < last) {
                Guarded([&] { AsEffect(plan.Stages[i].Effect).OnRenderImage(targetOf(i), targetOf(i + 1)); });
            }
        }
        Pictures.FreeUnused();
        _device->Targets().FreeOrphans();
    }

    /// Stages that an effect follows take turns with two textures.
    RenderTexture& Scratch(std::size_t stage, PixelSize size) {
        auto& scratch = _scratch[stage % _scratch.size()];
        if (!scratch || scratch->Size() != size) {
            scratch = std::make_unique<RenderTexture>(size.x, size.y);
        }
        return *scratch;
    }

    GlyphAtlas _glyphs;
    Window* _window = nullptr;
    // Empty until Attach. It is built on Pictures and _glyphs, and being declared after them it is
    // destroyed first.
    std::optional<GlDevice> _device;
    FramePlan _plan;
    std::optional<Cause> _plannedFor;
    /// The window does not show the plan.
    bool _isStale = true;
    std::array<std::unique_ptr<RenderTexture>, 2> _scratch;
};

Renderer::Renderer(Window& window) : Renderer() {
    Attach(window);
}

Renderer::Renderer() : _implementation(std::make_unique<Implementation>()) {}

Renderer::~Renderer() = default;

void Renderer::PrepareAhead(PixelSize window) {
    // The answer is dropped but the stale mark stays, so a first Prepare at the same size can
    // reuse this plan if nothing else changed.
    _implementation->PrepareFor(window);
}

void Renderer::Attach(Window& window) {
    _implementation->Attach(window);
}

bool Renderer::DrawIfChanged(std::chrono::steady_clock::time_point deadline) {
    bool isReady = Prepare();
    // Not ready can also mean that nothing changed, so it waits only for outstanding pictures. If
    // they miss the deadline, the frame is skipped and stays due.
    if (!isReady && !_implementation->Pictures.AreReady()) {
        _implementation->Pictures.WaitUntil(deadline);
        isReady = Prepare();
    }
    if (isReady) {
        Draw();
    }
    return isReady;
}

bool Renderer::Prepare() {
    return _implementation->Prepare();
}

void Renderer::Draw() {
    _implementation->Draw();
}

Bitmap Renderer::Capture(PixelSize size) {
    return _implementation->Capture(size);
}

void Renderer::SaveScreenshot(const std::filesystem::path& file, PixelSize size) {
    Capture(size).SavePng(file);
}

std::uint64_t Renderer::FramesDrawn() const {
    return _implementation->FramesDrawn;
}

std::uint64_t Renderer::PicturesDecoded() const {
    return _implementation->Pictures.DecodedCount();
}

std::size_t Renderer::TextureBytes() const {
    return _implementation->Pictures.TotalBytes();
}

} // namespace dusk
