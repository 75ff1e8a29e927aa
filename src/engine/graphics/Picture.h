#pragma once

#include "engine/data/AssetSource.h"
#include "engine/graphics/Bitmap.h"

#include <string>

namespace dusk {

/// The first is a `Bitmap`'s own; the second is what a window system takes.
enum class PixelLayout { BottomUpPremultiplied, TopDownStraight };

/// A picture, still compressed; one of its pixels is one canvas unit. It never changes, so any thread may read it.
class Picture {
public:
    static std::string PathOf(const std::string& name) { return "art/" + name + ".webp"; }

    /// A file that is missing or is no picture is logged, and gives a picture that `IsBroken` and is never drawn.
    explicit Picture(const AssetFile& file);

    const std::string& Name() const { return _name; }
    PixelSize Size() const { return _size; }
    bool IsBroken() const { return _size.x == 0; }
    bool IsOpaque() const { return _isOpaque; }
    /// The same for the same contents, whichever opening of whichever bundle they came from.
    std::size_t ContentKey() const { return _contentKey; }

    /// Takes tens of milliseconds for a large picture. Throws `DataError` for damaged data.
    Bitmap Decode(PixelSize size, PixelLayout layout = PixelLayout::BottomUpPremultiplied) const;

private:
    std::string _name;
    Bytes _compressed;
    PixelSize _size{0};
    bool _isOpaque = false;
    std::size_t _contentKey = 0;
};

} // namespace dusk
