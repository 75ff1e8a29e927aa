#include "app/WindowHost.h"

#include "app/Servers.h"
#include "engine/core/GameTime.h"
#include "engine/data/AssetLoading.h"
#include "engine/graphics/Picture.h"
#include "engine/host/DesktopDevice.h"

#include <malloc.h>

#include <algorithm>
#include <random>
#include <thread>

namespace dusk {
namespace {

/// After a stall, such as a sleeping laptop, the game goes on where it was instead of skipping ahead.
constexpr float LongestFrameSeconds = 0.1f;

/// Decoded pictures and music then go back to the system when they are freed. Left to itself, the allocator learns to
/// serve them from its threads' heaps, which end up holding 50 MiB of holes.
void KeepLargeBlocksOffTheHeap() {
    constexpr int Large = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, Large);
    // Room for the bundles that come and go with the speakers.
    mallopt(M_TRIM_THRESHOLD, 2 * Large);
}

EngineOptions DesktopOptions(const std::filesystem::path& dataFolder, const Deployment& settings) {
    Application program = DescribeProgram(dataFolder);
    auto device = std::make_shared<DesktopDevice>(program.DataFolder);
    device->SetAlwaysReachable(NamesNoServer(settings));
    return {.Program = std::move(program),
            .Device = std::move(device),
            .Clock = std::make_shared<SystemClock>(),
            .Seed = std::random_device()(),
            .UseSoundDevice = true};
}

/// A notice needs no sound.
EngineOptions NoticeOptions(const std::filesystem::path& dataFolder) {
    EngineOptions options = DesktopOptions(dataFolder, {});
    options.UseSoundDevice = false;
    return options;
}

} // namespace

WindowHost::WindowHost(const GameArguments& arguments) {
    KeepLargeBlocksOffTheHeap();
    const Deployment settings = arguments.ReadSettings();
    Open([&] { _game.emplace(DesktopOptions(arguments.DataFolder, settings), settings); });
}

WindowHost::WindowHost(const std::filesystem::path& dataFolder, const LaunchNoticeTexts& notice) {
    Open([&] { _game.emplace(NoticeOptions(dataFolder), notice); });
}

void WindowHost::Open(const Action& start) {
    _window.emplace("Duskmirror", DefaultWindowSize, [&](PixelSize size) {
        start();
        _game->Frame(0);
        _renderer.PrepareAhead(size);
    });
    _renderer.Attach(*_window);
    _window->SetIcon(FindAsset<Picture>("icon").Shared());
}

void WindowHost::Run() {
    while (!App().QuitRequested) {
        Play(WaitForFrame());
        Draw();
    }
}

float WindowHost::WaitForFrame() {
    _frameDue = std::max(NextFrameDue(), Clock::now());
    std::this_thread::sleep_until(_frameDue);

    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(_lastFrame, now);
    return std::min(elapsed.count(), LongestFrameSeconds);
}

WindowHost::Clock::time_point WindowHost::NextFrameDue() const {
    return _frameDue + Clock::duration(std::chrono::seconds(1)) / Time().TargetFrameRate;
}

void WindowHost::Play(float seconds) {
    _window->PumpEvents();
    _game->Frame(seconds);
    _renderer.Prepare();
}

} // namespace dusk
