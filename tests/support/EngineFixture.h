#pragma once

#include "engine/Engine.h"
#include "engine/host/ScriptedDevice.h"
#include "engine/scene/Registration.h"
#include "engine/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace dusk {

/// The real engine on a stepped clock, in an empty data folder, with every component known but no scene and none of
/// the game's wiring. For the whole game see `GameFixture`.
class EngineFixture : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineFixture() { Restart(); }

    /// Quits the engine and starts it again, on the same data folder or on another.
    void Restart() { RestartIn(Data.Path()); }
    void RestartIn(const std::filesystem::path& dataFolder);

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds, at real pace while a request or task is in flight, for `limit` of game time at
    /// most; then looks on in real time, as `StepUntil` does, and throws if it never held.
    void RunUntil(const std::function<bool()>& condition, float limit = 60);

    /// Loads a scene whose top objects are the given JSON list (see `Prefab`), and runs the frame that starts it.
    void LoadScene(std::string_view objects, SceneInfo info = {"Test", 1});
    /// The object, active or not, whose path ends so.
    static GameObject& Find(std::string_view pathEnding);

    template <class T>
    static T& Find(std::string_view pathEnding) {
        return *Find(pathEnding).GetComponent<T>();
    }

    template <class... Components>
    static void RegisterComponents() {
        Register<Components...>(Service<ComponentRegistry>());
    }

    LogCapture Logged;
    TempFolder Data;
    std::shared_ptr<ScriptedDevice> Phone = std::make_shared<ScriptedDevice>();
    std::shared_ptr<SteppedClock> Clock = std::make_shared<SteppedClock>();
    std::optional<Engine> Running;
};

} // namespace dusk
