#include "framework/extras/store/SaveFormat.h"

#include "framework/extras/store/SavableAPIUtils.h"

#include <array>

namespace dusk::SaveFormat {

namespace {

template <class T>
using ReaderOf = std::conditional_t<std::is_arithmetic_v<T>, NumberReader<T>, StringReader>;

template <class T>
void Append(Bytes& file, T number) {
    std::array<unsigned char, sizeof(T)> bytes{};
    boost::endian::endian_store<T, sizeof(T), boost::endian::order::little>(bytes.data(), number);
    file.append(bytes.begin(), bytes.end());
}

void Append(Bytes& file, const std::string& text) {
    using namespace LengthPrefix;
    std::size_t length = text.size();
    for (; length > GroupMask; length >>= GroupBits) {
        file += static_cast<char>((length & GroupMask) | MoreFollows);
    }
    file += static_cast<char>(length);
    file += text;
}

} // namespace

Bytes Encode(const DataSource& data) {
    Bytes file;
    ForEachSaveGroup(data, [&](SaveCount count, const std::vector<SaveId>& ids, const auto& values) {
        Append(file, count);
        for (const auto& value : values) {
            Append(file, value);
        }
        for (const SaveId id : ids) {
            Append(file, id);
        }
    });
    return file;
}

DataSource Decode(std::string_view bytes) {
    DataSource data;
    UShortReader shorts(bytes);
    ForEachSaveGroup(data, [&]<class T>(SaveCount& count, std::vector<SaveId>& ids, std::vector<T>& values) {
        ReaderOf<T> reader(bytes);
        count = shorts.Read();
        values = SavableAPIUtils::Create(count, reader);
        ids = SavableAPIUtils::Create(count, shorts);
    });
    return data;
}

} // namespace dusk::SaveFormat
