#include "engine/host/MessageBox.h"

#include <SDL.h>

namespace dusk {

void ShowErrorBox(const std::string& title, const std::string& text) {
    // A failure has nowhere better to go: whoever calls this has said the same on standard error.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace dusk
