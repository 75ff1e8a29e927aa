#pragma once

#include "engine/core/Action.h"
#include "services/Deployment.h"

#include <CLI/App.hpp>

#include <filesystem>

namespace dusk {

/// The options of every program that runs the game.
struct GameArguments {
    /// Adds `--data-dir`, `--settings` and `--version`.
    void AddTo(CLI::App& program);
    /// The settings of the named file, or the defaults without one.
    Deployment ReadSettings() const;

    std::filesystem::path DataFolder;
    std::filesystem::path SettingsFile;
};

/// The body of a `main`: parses the arguments and calls `run`. A bad option or any failure becomes one line on
/// standard error and a non-zero result.
int RunProgram(CLI::App& program, int argumentCount, char** arguments, const Action& run);

} // namespace dusk
