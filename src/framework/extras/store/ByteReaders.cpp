/*
 * Takes a length-prefixed text off the front of the shared view.
 */
#include "framework/extras/store/ByteReaders.h"

#include "engine/data/AssetSource.h"

namespace dusk {

std::string StringReader::Read() {
    if (!IsAbleToRead()) {
        return {};
    }
    const std::uint64_t length = ReadLength();
    // Checked first, as substr would quietly cut the text short.
    if (length > _stream.size()) {
        throw DataError("a stored text runs past the end of its file");
    }
    std::string text(_stream.substr(0, length));
    _stream.remove_prefix(length);
    return text;
}

std::uint64_t StringReader::ReadLength() {
    using namespace LengthPrefix;
    std::uint64_t length = 0;
    for (unsigned group = 0; group < MaxGroups && IsAbleToRead(); ++group) {
        const auto byte = static_cast<unsigned char>(_stream.front());
        _stream.remove_prefix(1);
        // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
        length |= std::uint64_t{byte & GroupMask} << (group * GroupBits);
        if ((byte & MoreFollows) == 0) {
            return length;
        }
    }
    // Reached when the view ends inside the prefix or the fifth group still announces another.
    throw DataError("the length of a stored text has no end");
}

} // namespace dusk
