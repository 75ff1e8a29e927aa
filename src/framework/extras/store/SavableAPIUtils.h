#pragma once

#include "framework/extras/store/ByteReaders.h"
#include "framework/extras/store/DataSource.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

/// The operations on one type's group of a `DataSource`.
namespace dusk::SavableAPIUtils {

template <class T>
std::vector<T> Create(SaveCount count, IByteReader<T>& reader) {
    std::vector<T> values(count);
    std::ranges::generate(values, [&] { return reader.Read(); });
    return values;
}

/// Replaces the id's value, or appends an entry. Throws `std::length_error` when the count cannot grow.
template <class T>
void Update(SaveCount& count, std::vector<SaveId>& ids, std::vector<T>& array, SaveId id, T value) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) {
        array[found - ids.begin()] = std::move(value);
        return;
    }
    if (count == std::numeric_limits<SaveCount>::max()) {
        throw std::length_error("A store holds at most 65535 entries of a type");
    }
    ids.push_back(id);
    array.push_back(std::move(value));
    ++count;
}

/// Removes the last entry of the id. Only a truncated file gives an id more than one.
template <class T>
void Delete(std::vector<SaveId>& ids, std::vector<T>& array, SaveCount& countArray, SaveId id) {
    const auto found = std::find(ids.rbegin(), ids.rend(), id);
    if (found == ids.rend()) {
        return;
    }
    const auto index = ids.rend() - found - 1;
    ids.erase(ids.begin() + index);
    array.erase(array.begin() + index);
    --countArray;
}

/// An absent id is added with the default.
template <class T>
T GetValue(SaveCount& count, std::vector<SaveId>& ids, std::vector<T>& array, SaveId id, T defaultValue) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) {
        return array[found - ids.begin()];
    }
    Update(count, ids, array, id, defaultValue);
    return defaultValue;
}

} // namespace dusk::SavableAPIUtils
