/*
 * Builds the engine's services in order of dependence, takes them through each frame and shuts
 * them down. A frame moves the clock and input on, delivers finished background work, runs
 * components, routines, pointer events and tweens, and then removes objects, changes scene and
 * lays out the interface. The tasks stop last, because the steps before them may still hand work
 * to the pool.
 */
#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameTime.h"
#include "engine/core/Random.h"
#include "engine/core/TaskPool.h"
#include "engine/data/Resources.h"
#include "engine/graphics/Screen.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenRunner.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"

namespace dusk {

Engine::Engine(EngineOptions options) {
    Provide<Application>(std::move(options.Program));
    Provide(std::move(options.Device));
    Provide(std::move(options.Clock));
    if (options.ClaimsDataFolder) {
        Provide<DataFolderLock>(App().DataFolder);
        // Before anything of this run writes there. The folders that are not the engine's are cleaned by their owners.
        RemoveStrayTemporaries(App().DataFolder);
        RemoveStrayTemporaries(App().ShaderCacheFolder());
        _logFile = Log::ToFile(App().LogFile());
    }

    Provide<GameTime>();
    Provide<RandomSource>(options.Seed);
    Provide<TaskPool>();
    if (options.ClaimsDataFolder) {
        // Takes the task pool, so it must come after it. A run that does not claim the folder has
        // no such service, hence the `FindService` in the destructor.
        Provide<Preferences>(App().DataFolder / "preferences.db", Tasks());
    }
    Provide<HttpService>();
    Provide<AudioOutput>(options.UseSoundDevice);
    Provide<ResourceFolder>(App().ResourceFolder);
    RegisterEngineComponents(Provide<ComponentRegistry>());
    Provide<RoutineScheduler>();
    Provide<TweenRunner>();
    Provide<DisplayInfo>();
    Provide<PointerInput>();
    Provide<UiSystem>();
    // The world is an argument here, so it is in place before the scene manager is built.
    Provide<SceneManager>(Provide<World>());
}

Engine::~Engine() {
    // Needs the services still running: a `Voice` that goes away with its source, for one, gives
    // its samples to the task pool to free.
    Service<World>().Clear();
    Service<RoutineScheduler>().DropAll();
    if (Preferences* preferences = FindService<Preferences>()) {
        preferences->Flush();
    }
    Http().Stop();
    Tasks().Stop();
}

void Engine::Frame(float seconds) {
    World& world = Service<World>();
    RoutineScheduler& routines = Service<RoutineScheduler>();
    UiSystem& ui = Service<UiSystem>();

    // Moved before the rest, so that what asks for the time during the frame gets the same answer.
    Time().Advance(seconds);
    Pointer().BeginFrame();
    ui.AimPress();
    // Results come in before `Update`, so components can act on them in the same frame.
    Tasks().DeliverPosted();
    Http().DeliverEnded();

    world.Update();
    routines.ResumeDue();
    ui.DispatchPointer();
    Service<TweenRunner>().Advance();
    world.LateUpdate();

    world.DestroyDoomed();
    // Comes after the updates and the removal of doomed objects, so the scene is not replaced
    // while its components are being updated.
    Guarded([] { Scenes().ApplyRequest(); });
    routines.DropEnded();
    ui.UpdateLayout();
}

bool Engine::IsWorking() const {
    return Tasks().IsWorking() || Http().IsWorking();
}

bool Engine::IsBusy() const {
    return Tasks().IsBusy() || Http().IsBusy();
}

} // namespace dusk
