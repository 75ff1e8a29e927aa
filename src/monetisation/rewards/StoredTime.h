#pragma once

#include "engine/core/WallClock.h"

#include <string>

namespace dusk {

/// A moment in the device's preferences, cheap enough to read every frame.
class StoredTime {
public:
    explicit StoredTime(const char* key) : _key(key) {}

    /// `MinDateTime` when the key is absent or its text does not parse.
    DateTime Get();
    void Set(DateTime moment) const;

private:
    const char* _key;
    std::string _text;
    DateTime _parsed = MinDateTime;
};

} // namespace dusk
