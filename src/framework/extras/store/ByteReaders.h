#pragma once

#include <boost/endian/conversion.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace dusk {

/// Reads values of one encoding. The readers of a file share a view of its unread bytes, which each of them shortens.
template <class T>
class IByteReader {
public:
    virtual ~IByteReader() = default;

    /// Zero, or the empty text, when the reader is not able to read.
    virtual T Read() = 0;
    virtual bool IsAbleToRead() const = 0;
};

/// A little-endian number. One that is not there in full consumes nothing.
template <class T>
class NumberReader final : public IByteReader<T> {
public:
    explicit NumberReader(std::string_view& stream) : _stream(stream) {}

    T Read() override {
        if (!IsAbleToRead()) {
            return 0;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(_stream.data());
        _stream.remove_prefix(sizeof(T));
        return boost::endian::endian_load<T, sizeof(T), boost::endian::order::little>(bytes);
    }
    bool IsAbleToRead() const override { return _stream.size() >= sizeof(T); }

private:
    std::string_view& _stream;
};

using UShortReader = NumberReader<std::uint16_t>;
using IntReader = NumberReader<std::int32_t>;
using UIntReader = NumberReader<std::uint32_t>;
using LongReader = NumberReader<std::int64_t>;
using ULongReader = NumberReader<std::uint64_t>;
using FloatReader = NumberReader<float>;
using DoubleReader = NumberReader<double>;

/// A text's length is written in groups of seven bits, lowest first, with the high bit set on all but the last.
namespace LengthPrefix {

inline constexpr unsigned GroupBits = 7;
inline constexpr unsigned GroupMask = 0x7F;
inline constexpr unsigned MoreFollows = 0x80;
inline constexpr unsigned MaxGroups = 5;

} // namespace LengthPrefix

/// A length prefix and that many bytes. A text that runs past the end throws `DataError`.
class StringReader final : public IByteReader<std::string> {
public:
    explicit StringReader(std::string_view& stream) : _stream(stream) {}

    std::string Read() override;
    bool IsAbleToRead() const override { return !_stream.empty(); }

private:
    std::uint64_t ReadLength();

    std::string_view& _stream;
};

} // namespace dusk
