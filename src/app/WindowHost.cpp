#include "app/WindowHost.h"

#include "app/Servers.h"
#include "engine/core/GameTime.h"
#include "engine/data/AssetLoading.h"
#include "engine/graphics/Picture.h"
#include "engine/host/DesktopDevice.h"

#include <algorithm>
#include <random>
#include <thread>

namespace dusk {
namespace {

/// After a stall, such as a sleeping laptop, the game goes on where it was instead of skipping ahead.
constexpr float LongestFrameSeconds = 0.1f;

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

} // namespace

WindowHost::WindowHost(const GameArguments& arguments) : WindowHost(arguments.DataFolder, arguments.ReadSettings()) {}

WindowHost::WindowHost(const std::filesystem::path& dataFolder, const Deployment& settings)
    : _game(DesktopOptions(dataFolder, settings), settings), _window("Duskmirror"), _renderer(_window) {
    _window.SetIcon(FindAsset<Picture>("icon").Shared());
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
    _window.PumpEvents();
    _game.Frame(seconds);
    _renderer.Prepare();
}

} // namespace dusk
