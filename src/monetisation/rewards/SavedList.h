#pragma once

#include "playerdata/DataBaseProxy.h"
#include "playerdata/StoredRecord.h"

#include <vector>

namespace dusk {

/// A list kept as JSON under a key of the active save. A text that does not parse is logged and reads as empty.
template <class Item>
class SavedList {
public:
    constexpr explicit SavedList(const char* key) : _key(key) {}

    std::vector<Item> Read() const {
        return ReadStoredRecord<std::vector<Item>>(_key, DataBaseProxy::Instance().GetString(_key, ""));
    }

    void Write(const std::vector<Item>& items) const { DataBaseProxy::Instance().SetString(_key, ToJsonText(items)); }

private:
    const char* _key;
};

} // namespace dusk
