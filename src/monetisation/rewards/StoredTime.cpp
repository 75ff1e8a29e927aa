/*
 * Keeps a moment as text in the preferences, and parses that text again only when it has changed,
 * which makes reading it on every update cheap.
 */
#include "monetisation/rewards/StoredTime.h"

#include "engine/core/DateTimeText.h"
#include "engine/io/Preferences.h"

namespace dusk {

DateTime StoredTime::Get() {
    if (std::string text = Prefs().GetString(_key); text != _text) {
        // Text that does not parse counts as the earliest moment, so a wait measured from it is
        // long over.
        _parsed = ParseDateTime(text).value_or(MinDateTime);
        _text = std::move(text);
    }
    return _parsed;
}

// Leaves the cached value alone; the next Get notices the new text and parses it.
void StoredTime::Set(DateTime moment) const {
    Prefs().SetString(_key, ToRoundTripText(moment));
}

} // namespace dusk
