#pragma once

#include "engine/core/Bytes.h"
#include "framework/extras/store/DataSource.h"

#include <string_view>

/// A store's file is seven groups with no header: int, uint, long, ulong, float, double and string. A group is a 16-bit
/// count, that many values, and that many 16-bit ids. Numbers are little-endian; a text is a `LengthPrefix` and UTF-8.
namespace dusk::SaveFormat {

Bytes Encode(const DataSource& data);

/// What a truncated file lacks reads as zeros, and bytes after the last group are ignored.
/// Throws `DataError` for a text that is cut.
DataSource Decode(std::string_view bytes);

} // namespace dusk::SaveFormat
