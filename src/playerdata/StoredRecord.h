#pragma once

#include "engine/data/RecordJson.h"

#include <string>

namespace dusk {

/// Logs a key's failure once a run, since some keys are read every frame.
void ReportUnreadableRecord(const std::string& key, const DataError& failure);

/// The record in the text stored under `key`. A text that is empty or does not parse gives the default record.
template <class T>
T ReadStoredRecord(const std::string& key, const std::string& text) {
    try {
        return text.empty() ? T{} : ParseRecord<T>(text);
    } catch (const DataError& failure) {
        ReportUnreadableRecord(key, failure);
        return T{};
    }
}

} // namespace dusk
