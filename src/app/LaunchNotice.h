#pragma once

#include "engine/core/Action.h"

#include <filesystem>
#include <functional>
#include <string>

namespace dusk {

/// Puts a text before the player, who may have started the game from the desktop and sees no standard error.
using PlayerNotice = std::function<void(const std::string& text)>;

/// The desktop's error box.
void ShowInABox(const std::string& text);

/// Runs `play`, the launch and the run of the game on that data folder. When the saved game cannot be opened, the
/// reason goes to the folder's log, and on, for the caller to put on standard error: the console that `play` may open
/// has ended by then, so that it is one line there. `tell` gets the player's version, in the system's language: the
/// file, what keeps it from use and what to do about it.
void TellingWhyTheSaveCannotOpen(const std::filesystem::path& dataFolder, const Action& play, const PlayerNotice& tell);

} // namespace dusk
