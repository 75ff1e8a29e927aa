#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dusk {

/// Names a value within its type; the same id may be used in several types.
using SaveId = std::uint16_t;
using SaveCount = std::uint16_t;

/// The tables of a store. Entry i of a type is (ids[i], values[i]), and its count is the length of both arrays.
struct DataSource {
    SaveCount CountInts = 0;
    SaveCount CountUInts = 0;
    SaveCount CountLong = 0;
    SaveCount CountULong = 0;
    SaveCount CountFloat = 0;
    SaveCount CountDouble = 0;
    SaveCount CountString = 0;

    std::vector<SaveId> IntIds;
    std::vector<std::int32_t> Ints;
    std::vector<SaveId> UIntIds;
    std::vector<std::uint32_t> UInts;
    std::vector<SaveId> LongIds;
    std::vector<std::int64_t> Longs;
    std::vector<SaveId> ULongIds;
    std::vector<std::uint64_t> ULongs;
    std::vector<SaveId> FloatIds;
    std::vector<float> Floats;
    std::vector<SaveId> DoubleIds;
    std::vector<double> Doubles;
    std::vector<SaveId> StringIds;
    std::vector<std::string> Strings;
};

/// Calls `visit(count, ids, values)` for each type, in the order of the file's groups.
template <class Tables, class Visitor>
void ForEachSaveGroup(Tables& data, Visitor visit) {
    visit(data.CountInts, data.IntIds, data.Ints);
    visit(data.CountUInts, data.UIntIds, data.UInts);
    visit(data.CountLong, data.LongIds, data.Longs);
    visit(data.CountULong, data.ULongIds, data.ULongs);
    visit(data.CountFloat, data.FloatIds, data.Floats);
    visit(data.CountDouble, data.DoubleIds, data.Doubles);
    visit(data.CountString, data.StringIds, data.Strings);
}

} // namespace dusk
