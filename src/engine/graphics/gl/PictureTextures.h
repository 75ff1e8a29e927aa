#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/gl/GlObject.h"

#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace dusk {

class DrawList;
class Picture;
struct Paint;

/// The textures of the pictures in view, decoded on the task pool at the size they are shown at.
///
/// They are kept by content, and for a while after their last use, so that a speaker who returns is not decoded again
/// although the bundle was closed in between. Only `Find` and `FreeUnused` call GL.
class PictureTextures {
public:
    struct Texture {
        /// 0 for a picture that could not be decoded.
        GLuint Name = 0;
        /// Shown so much smaller than it was decoded that its mipmaps are to be used.
        bool IsMinified = false;
    };

    /// Forgets which pictures were wanted.
    void BeginFrame(PixelSize screen);
    void Want(const DrawList& list);

    /// Starts the decoding that the wanted pictures need and takes in what has ended. True if one of them arrived.
    bool Poll();
    /// Whether each wanted picture can be drawn, if only at a size that was decoded earlier.
    bool AreReady() const;
    /// Waits for the decoding of the wanted pictures, but no longer than this.
    void WaitUntil(std::chrono::steady_clock::time_point deadline) const;
    /// Waits until each wanted picture is there at its proper size.
    void Finish();

    Texture Find(const Paint& paint);
    /// Frees the pictures that are not wanted, the longest unused first, as far as they exceed the budget.
    void FreeUnused();

    std::uint64_t DecodedCount() const { return _decodedCount; }
    std::size_t TotalBytes() const;

private:
    /// A picture and, if it needs them, its mipmaps.
    using Levels = std::vector<Bitmap>;

    struct Entry {
        std::future<Levels> Decoding;
        /// Decoded, and not yet handed to GL.
        Levels Decoded;
        GlTexture Uploaded;
        /// Zero until the first decoding has ended.
        PixelSize Size{0};
        PixelSize DecodedForScreen{0};
        bool HasMipmaps = false;
        bool HasFailed = false;
        std::uint64_t LastWanted = 0;

        std::size_t Bytes() const;
    };

    struct Wish {
        std::shared_ptr<const Picture> Source;
        PixelSize Size{1};
        /// The least that one of its uses takes up.
        Vec2 SmallestShown{std::numeric_limits<float>::max()};
    };

    bool NeedsDecoding(const Entry& entry, const Wish& wish) const;
    void StartDecoding(Entry& entry, const Wish& wish);
    static void TakeResult(Entry& entry);

    std::unordered_map<std::size_t, Entry> _entries;
    std::unordered_map<std::size_t, Wish> _wishes;
    PixelSize _screen{0};
    std::uint64_t _frame = 0;
    std::uint64_t _decodedCount = 0;
};

} // namespace dusk
