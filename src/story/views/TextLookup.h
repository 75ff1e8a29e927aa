#pragma once

#include "content/text/Language.h"
#include "engine/routines/OnPool.h"

namespace dusk {

/// Looks a text up off the main thread, as that may read a page of the table. The routine that awaits it ends when
/// its host is hidden, so a text that comes too late for its sentence is dropped.
inline Task<std::string> LookUpText(const Asset<Language>& language, std::string id) {
    return OnPool([table = language.Shared(), id = std::move(id)] { return table->GetText(id); });
}

} // namespace dusk
