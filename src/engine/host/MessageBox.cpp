#include "engine/host/MessageBox.h"

#include <SDL.h>

#include <clocale>
#include <string>

namespace dusk {
namespace {

/// The desktop draws the box with its own fonts, which take UTF-8 only under a locale of that encoding; the game itself
/// runs under the "C" locale, whatever the player's.
class Utf8Characters {
public:
    Utf8Characters() : _earlier(std::setlocale(LC_CTYPE, nullptr)) { std::setlocale(LC_CTYPE, "C.UTF-8"); }
    Utf8Characters(const Utf8Characters&) = delete;
    Utf8Characters& operator=(const Utf8Characters&) = delete;
    ~Utf8Characters() { std::setlocale(LC_CTYPE, _earlier.c_str()); }

private:
    std::string _earlier;
};

} // namespace

void ShowErrorBox(const std::string& title, const std::string& text) {
    const Utf8Characters characters;
    // A failure has nowhere better to go: whoever calls this tells standard error as well.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace dusk
