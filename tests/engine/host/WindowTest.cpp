/*
 * Feeds SDL events to an offscreen window and observes what the engine makes of them through the
 * pointer, a listening component and the quit flag. Events pass from SDL's queue through the
 * window to the engine, and a step follows each so that its effect can be seen. The last test
 * opens a real window without a display and expects a readable failure.
 */
#include "engine/host/Window.h"

#include "engine/ui/Pointer.h"
#include "support/EngineFixture.h"
#include "support/ScopedVariable.h"

#include <SDL_events.h>

namespace dusk {
namespace {

struct Listener final : Component {
    void OnApplicationFocus(bool hasFocus) override { Heard.emplace_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Heard.emplace_back(isPaused ? "pause" : "resume"); }

    std::vector<std::string> Heard;
};

class WindowTest : public EngineFixture {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Wide.PumpEvents();
        Step();
    }
    void SendButton(Uint32 type, int x, int y) {
        Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    /// The screen takes 270 of its pixels, from 365 on.
    Window Wide{Window::Offscreen{}, {1000, 480}};
};

TEST_F(WindowTest, ThePointerFollowsTheLetterboxAndIgnoresItsBars) {
    SendButton(SDL_MOUSEBUTTONDOWN, 100, 100);
    SendButton(SDL_MOUSEBUTTONUP, 400, 100);
    // The press fell on a bar and was dropped, so the release over the screen ends nothing.
    EXPECT_FALSE(Pointer().WasReleased());

    SendButton(SDL_MOUSEBUTTONDOWN, 365, 0);
    EXPECT_TRUE(Pointer().IsHeld());
    // One pixel covers 1920 / 480 = 4 units. The centre of the first pixel is 2 units from the
    // left and from the top, and y grows upwards, which gives 1918.
    EXPECT_LT(glm::distance(Pointer().Position(), Vec2(2, 1918)), 0.01f);
    // This release is outside the window. It must still end the press, with a position kept within
    // the screen.
    SendButton(SDL_MOUSEBUTTONUP, 900, 900);
    EXPECT_TRUE(Pointer().WasReleased());
    EXPECT_TRUE(Rect(Vec2(0), ScreenSize).Contains(Pointer().Position()));
}

TEST_F(WindowTest, FocusMinimisingAndClosingReachTheGameOnceEach) {
    const auto& listener = Scenes().Root().AddComponent<Listener>();
    SendButton(SDL_MOUSEBUTTONDOWN, 500, 100);
    // Six changes, four calls: the first gain repeats the state at the start, and maximising
    // concerns neither focus nor pause.
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                               SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    EXPECT_THAT(listener.Heard, testing::ElementsAre("blur", "pause", "resume", "focus"));
    EXPECT_FALSE(Pointer().IsHeld());

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(App().QuitRequested);
}

TEST(WindowOpeningTest, WithoutADisplayItSaysSo) {
    const ScopedVariable x11("DISPLAY", "");
    const ScopedVariable wayland("WAYLAND_DISPLAY", "none");
    const ScopedVariable driver("SDL_VIDEODRIVER", "");
    const auto open = [] {
        try {
            const Window window("Test");
        } catch (const std::runtime_error& failure) {
            // The death test compares its pattern with the standard error output, so the message
            // has to be printed there. If the window did open, the function would return and the
            // test would fail.
            std::fputs(failure.what(), stderr);
            std::_Exit(1);
        }
    };
    // In a process of its own, which no other test has given a hidden window.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(open(), testing::ExitedWithCode(1), "There is no display");
}

} // namespace
} // namespace dusk
