#pragma once

#include <string>

namespace dusk {

/// Lower-cases the ASCII letters of an id, a path or a language code, whatever the locale.
inline std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return text;
}

} // namespace dusk
