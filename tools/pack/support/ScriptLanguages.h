#pragma once

#include "content/text/PlayerLanguage.h"

namespace dusk {

struct ScriptLanguage {
    /// What authors write.
    const char* Key;
    /// What the game asks for.
    const char* Code;
};

/// Every text comes in these; the first is the base language.
inline constexpr ScriptLanguage ScriptLanguages[] = {{"ru", PlayerLanguage::Russian}, {"en", PlayerLanguage::English}};

} // namespace dusk
