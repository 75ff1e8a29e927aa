#pragma once

#include <string>

namespace dusk {

/// Shows the desktop's own box with an error, and returns once the player has closed it. It needs no window and no
/// engine. Without a display it shows nothing and returns at once.
void ShowErrorBox(const std::string& title, const std::string& text);

} // namespace dusk
