#pragma once

#include "engine/core/Action.h"
#include "engine/host/Application.h"
#include "panels/errors/CanvasLaunchNotice.h"

#include <exception>
#include <filesystem>
#include <functional>

namespace dusk {

/// Puts the notice of a game that cannot start before the player, who may have started it from the desktop and sees
/// no standard error.
using PlayerNotice = std::function<void(const LaunchNoticeTexts& notice)>;

/// Shows the notice in the game's own window and look, and returns once the player has closed it. Only where no window
/// can be opened, it is the desktop's error box.
void ShowLaunchNotice(const std::filesystem::path& dataFolder, const LaunchNoticeTexts& notice);

/// Whether the failure keeps the game from starting for a reason that the player can remove: a saved game that cannot
/// be opened, or a data folder that cannot be written or that another game has.
bool IsForThePlayer(const std::exception& failure);

/// The player's version of such a failure: what failed, the path, what keeps it from use and what to do. It is in the
/// language that a first start would choose for a system in `systemLanguage` (an ISO 639-1 code), since the player's
/// own choice is in the save. The path is shown as it is, with bytes that are no UTF-8 escaped. When the interface
/// texts cannot be read, it is the log's words.
LaunchNoticeTexts LaunchNoticeFor(const std::exception& failure, const Application& program,
                                  const std::string& systemLanguage);

/// Runs `play`, the launch and the run of the game on that data folder. When a failure is for the player, its line
/// goes to the folder's log, and on, for the caller to put on standard error: the console that `play` may open has
/// ended by then, so that it is one line there. `tell` gets the player's version.
void TellingWhyTheGameCannotStart(const std::filesystem::path& dataFolder, const Action& play,
                                  const PlayerNotice& tell);

} // namespace dusk
