#pragma once

#include "engine/Engine.h"
#include "panels/errors/CanvasLaunchNotice.h"
#include "services/Deployment.h"

namespace dusk {

/// The program's version, and its data as found beside the running executable.
Application DescribeProgram(const std::filesystem::path& dataFolder);

/// One run of the game: the engine, wired to the game's folders and to the outside world, on its way to the start-up
/// scene. The window, the driver and the tests differ only in the options they give and in how they pace `Frame`.
class Game {
public:
    /// Throws, with one clear line, when the game cannot start.
    Game(EngineOptions options, Deployment deployment);
    /// A run that only tells the player why the game cannot start, and ends when they close the notice. It touches
    /// neither the data folder nor the outside world.
    Game(EngineOptions options, LaunchNoticeTexts notice);

    void Frame(float seconds) { _engine.Frame(seconds); }
    bool IsWorking() const { return _engine.IsWorking(); }

private:
    Engine _engine;
};

} // namespace dusk
