#pragma once

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/core/WallClock.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"

#include <cstdint>
#include <memory>

namespace dusk {

/// The outside world, as a host hands it to the engine.
struct EngineOptions {
    Application Program;
    std::shared_ptr<IDevice> Device;
    std::shared_ptr<IWallClock> Clock;
    std::uint64_t Seed = 0;
    /// Off, the game is silent and never looks for one.
    bool UseSoundDevice = false;
    /// Off, the engine neither claims the data folder nor keeps a log or preferences in it: for a run that only
    /// tells the player why the game cannot start, which may be because of that very folder.
    bool ClaimsDataFolder = true;
};

/// One run of the engine: it provides the engine's services, and takes the world through its frames.
/// The window, the driver and the tests all call the same `Frame`.
class Engine {
public:
    /// Throws, with one clear line, when the data folder cannot be used.
    explicit Engine(EngineOptions options);
    /// Ends the scene as a scene change would, then flushes the preferences, if it keeps any.
    ~Engine();

    void Frame(float seconds);

    /// Whether a request or a task is in flight.
    bool IsBusy() const;
    /// The same, but not for one that has ended and only waits for the next frame.
    bool IsWorking() const;

private:
    Log::Subscription _logFile;
    RunContext _context;
};

} // namespace dusk
