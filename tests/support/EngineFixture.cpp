/*
 * Runs the engine by hand: each step moves the scripted clock and then plays one frame of the same
 * length, and the longer runs are built from such steps. Restarting replaces the engine but keeps
 * the phone and the clock.
 */
#include "support/EngineFixture.h"

#include "app/Game.h"
#include "app/GameComponents.h"
#include "drive/Waiting.h"

#include <thread>

namespace dusk {

void EngineFixture::RestartIn(const std::filesystem::path& dataFolder) {
    // The old engine has to quit before the next one starts on what may be the same folder.
    Running.reset();
    Running.emplace(EngineOptions{DescribeProgram(dataFolder), Phone, Clock});
    RegisterGameComponents(Service<ComponentRegistry>());
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Clock->Advance(std::chrono::duration<float>(FrameSeconds));
        Running->Frame(FrameSeconds);
    }
}

void EngineFixture::RunFor(float seconds) {
    // Rounds, because a quotient such as 5.9999 should give 6 frames and not 5.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void EngineFixture::RunUntil(const std::function<bool()>& condition, float limit) {
    const auto step = [this] {
        // Game time alone does not help work in flight, so it gets real time too.
        if (Running->IsBusy()) {
            std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds));
        }
        Step();
    };
    if (!StepUntil(condition, step, std::lround(limit / FrameSeconds))) {
        throw std::runtime_error("The condition never held");
    }
}

void EngineFixture::LoadScene(std::string_view objects, SceneInfo info) {
    auto scene = std::make_shared<Prefab>(info.Name, Json{{"name", ""}, {"children", ParseJson(objects)}});
    scene->BuildStrictly();
    Scenes().Load(std::move(info), std::move(scene));
    Step();
}

GameObject& EngineFixture::Find(std::string_view pathEnding) {
    return ObjectFinder(*Scenes().Root().Parent()).Find(pathEnding, "object", [](const GameObject&) { return true; });
}

} // namespace dusk
