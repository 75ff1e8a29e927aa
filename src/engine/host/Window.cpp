/*
 * Opens an SDL window with its GL context and passes what the system reports on to the running
 * engine. Both constructors build a `Native`, which starts video, picks a size, creates the window
 * and then its context. `PumpEvents` drains SDL's queue: pointer positions go through `ToScreen`
 * into the pointer's queue, and window events go to `OnWindowEvent`. That one keeps the flags for
 * damage, focus and minimising, and tells the world only of real changes.
 */
#include "engine/host/Window.h"

#include "engine/core/TaskPool.h"
#include "engine/graphics/Picture.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace dusk {
namespace {

constexpr PixelSize SmallestWindow{180, 320};
constexpr PixelSize IconSize{128, 128};
/// How much of the display's free area a new window may take; the rest is for its title bar.
constexpr float MostOfDisplay = 0.93f;

// Call it straight after the SDL call that failed, since a later one may replace the error text
// that it reads.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The player's own choice, if any. Left to itself, SDL would fall back on a driver that shows nothing.
const char* VisibleDrivers() {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) {
        return chosen;
    }
    // Without this folder Wayland cannot work, and complains on the console when tried.
    return std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
}

/// Keeps SDL's video running.
class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // With "1", SIGINT and SIGTERM keep their usual effect. With "0", SDL turns them into
        // SDL_QUIT, which `PumpEvents` passes on.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // The click that brings the window to the front also arrives as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The driver is chosen when video starts, so this must come before it. The override
        // priority is needed because a plain hint loses to the environment variable, and an
        // offscreen window would then follow SDL_VIDEODRIVER.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : VisibleDrivers(), SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("There is no display to open the game's window on");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// For the rest of the process. Mesa loses memory each time it is unloaded, which a leak checker would lay at our door.
void KeepDriverLoaded() {
    // SDL counts the starts of video and the loads of the GL library. This static adds one to
    // each, once per process and never taken back, so the end of a `VideoSystem` does not bring
    // either to zero.
    [[maybe_unused]] static const bool isKept =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

/// The driver stays until video ends. A failure shows when the window is made, which tries again.
void LoadDriverDuring(const Action& work) {
    // The jthread joins when the function ends, even if `work` throws, so loading never overlaps
    // the creation of the window. SDL did not start this thread, so its thread-local data must be
    // freed by hand.
    const std::jthread loading([] {
        SDL_GL_LoadLibrary(nullptr);
        SDL_TLSCleanup();
    });
    work();
}

// Shrinks both sides by one factor, which keeps the shape, and never enlarges. For 1080x1920 on a
// free area of 1920x1040, `room` is about (1.65, 0.504), so the height decides and the result is
// 544x967.
PixelSize FitToDisplay(PixelSize size) {
    SDL_Rect usable{};
    // The offscreen driver makes a display up.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    const Vec2 room = Vec2(usable.w, usable.h) * MostOfDisplay / Vec2(size);
    return PixelSize(Vec2(size) * std::min({1.0f, room.x, room.y}));
}

} // namespace

struct Window::Native {
    Native(const std::string& title, PixelSize size, bool offscreen, const Meanwhile& meanwhile) : Video(offscreen) {
        // SDL reads the attributes when it makes the window and the context, so they must all be
        // set before either.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, CHAR_BIT);
        }
        if (!offscreen) {
            size = FitToDisplay(size);
        }
        // This comes after the fitting, so that `meanwhile` hears the final size. No window or
        // context exists yet while it runs.
        if (meanwhile) {
            LoadDriverDuring([&] { meanwhile(size); });
        }
        const Uint32 kind = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        Handle.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_OPENGL | kind));
        if (!Handle) {
            Fail("Cannot open the game's window");
        }
        Context.reset(SDL_GL_CreateContext(Handle.get()));
        if (!Context) {
            Fail("The game needs OpenGL ES 3");
        }
    }

    // The order of these members matters: they are destroyed from last to first, so the context
    // goes before its window and video ends last. That also holds when the constructor throws
    // halfway.
    VideoSystem Video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const std::string& title, PixelSize size, const Meanwhile& meanwhile)
    : _native(std::make_unique<Native>(title, size, false, meanwhile)) {
    SDL_SetWindowMinimumSize(_native->Handle.get(), SmallestWindow.x, SmallestWindow.y);
    // This acts on the current context, which `Native` has just made. `Present` then waits for the
    // display's refresh.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::Window(Offscreen, PixelSize size) : _native(std::make_unique<Native>("", size, true, nullptr)) {
    KeepDriverLoaded();
}

Window::~Window() = default;

// `icon` must not be null. A broken picture leaves the window's icon as it was.
void Window::SetIcon(std::shared_ptr<const Picture> icon) {
    if (icon->IsBroken()) {
        return;
    }
    const auto decode = [icon = std::move(icon)] { return icon->Decode(IconSize, PixelLayout::TopDownStraight); };
    Tasks().Run(this, decode, [this](Bitmap bitmap) {
        // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL makes its
        // own copy for the icon, and both can go when this callback ends.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels.data(), IconSize.x, IconSize.y,
                                               Bitmap::BytesPerPixel * CHAR_BIT, bitmap.Stride(),
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        SDL_SetWindowIcon(_native->Handle.get(), surface.get());
    });
}

void Window::PumpEvents() {
    // SDL reports the first finger as the mouse too, so touch needs no case of its own.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            App().Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window.event);
        } else if (event.type == SDL_MOUSEMOTION) {
            // Moves and releases are clamped, so a drag that leaves the screen is still followed
            // and its release still arrives. A clamped `ToScreen` always gives a position, hence
            // the bare dereference.
            Pointer().QueueMove(*ToScreen(event.motion.x, event.motion.y, true));
        } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
            Pointer().QueueRelease(*ToScreen(event.button.x, event.button.y, true));
        } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            // A press in the bars beside the screen is dropped.
            if (const auto position = ToScreen(event.button.x, event.button.y, false)) {
                Pointer().QueuePress(*position);
            }
        } else if (event.type == SDL_MOUSEWHEEL) {
            Pointer().QueueWheel(*ToScreen(event.wheel.mouseX, event.wheel.mouseY, true), event.wheel.preciseY);
        }
    }
}

PixelSize Window::Pixels() const {
    PixelSize size{0};
    SDL_GL_GetDrawableSize(_native->Handle.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return _isMinimised;
}

bool Window::TakeDamage() {
    return std::exchange(_isDamaged, false);
}

void Window::Present() {
    SDL_GL_SwapWindow(_native->Handle.get());
}

std::optional<Vec2> Window::ToScreen(int x, int y, bool clamped) const {
    // Events count the window's own points, which on a dense display are larger than its pixels.
    PixelSize points{1};
    SDL_GetWindowSize(_native->Handle.get(), &points.x, &points.y);
    // SDL counts y from the top and the screen from the bottom, so y is flipped; the half aims at
    // the middle of a point. In a window of 360x640 points with 720x1280 pixels, the point (0,
    // 639) becomes (0.5, 0.5) and then pixel (1, 1).
    const Vec2 pixel = (Vec2(x, points.y - 1 - y) + 0.5f) * Vec2(Pixels()) / Vec2(points);
    const Rect box = Letterbox(Pixels());
    if (!clamped && !box.Contains(pixel)) {
        return std::nullopt;
    }
    // Positions beyond the right or upper edge end half a unit inside it, those beyond the left or
    // lower edge at 0.
    return glm::clamp((pixel - box.Min) / box.Size * ScreenSize, Vec2(0), ScreenSize - 0.5f);
}

void Window::OnWindowEvent(int event) {
    if (event == SDL_WINDOWEVENT_EXPOSED) {
        _isDamaged = true;
    } else if (event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_FOCUS_LOST) {
        const bool hasFocus = event == SDL_WINDOWEVENT_FOCUS_GAINED;
        // Once focus is gone, the release of a held button may never reach this window, so the
        // press is cancelled.
        if (!hasFocus) {
            Pointer().QueueCancel();
        }
        // The exchange filters out repeats. `_hasFocus` starts as true, so a first gain of focus
        // is not reported.
        if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
            Service<World>().NotifyFocus(hasFocus);
        }
    } else if (event == SDL_WINDOWEVENT_MINIMIZED || event == SDL_WINDOWEVENT_RESTORED ||
               event == SDL_WINDOWEVENT_MAXIMIZED) {
        // Restoring and maximising both end a pause. The picture counts as damaged even when the
        // state stays the same.
        const bool isMinimised = event == SDL_WINDOWEVENT_MINIMIZED;
        _isDamaged = true;
        if (std::exchange(_isMinimised, isMinimised) != isMinimised) {
            Service<World>().NotifyPause(isMinimised);
        }
    }
}

} // namespace dusk
