/*
 * Brings pictures from the task pool into GL textures, frame by frame. BeginFrame drops the old
 * wishes, Want gathers new ones and makes an entry for each, Poll starts decodings and takes in
 * results, and Find uploads a result when it is first drawn. Wishes last for one frame while
 * entries outlive it, so FreeUnused belongs after Want: before it, the pictures in view would
 * still count as unused.
 */
#include "engine/graphics/gl/PictureTextures.h"

#include "engine/core/Log.h"
#include "engine/core/TaskPool.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Picture.h"

#include <algorithm>

namespace dusk {
namespace {

constexpr std::size_t UnusedBudget = std::size_t{12} << 20;
/// A texture may be stretched this far before it is decoded again.
constexpr float MostStretch = 1.06f;
/// Below this, plain filtering would skip texels.
constexpr float LeastPlainScale = 0.5f;

// Both sides must fall below half: of a picture decoded at 400 by 400, 150 by 150 needs mipmaps
// and 150 by 250 does not. A single pixel is excluded because it has no smaller level, and asking
// for one would have it decoded again and again.
bool NeedsMipmaps(Vec2 shown, PixelSize decoded) {
    return decoded != PixelSize(1) && glm::all(glm::lessThan(shown, Vec2(decoded) * LeastPlainScale));
}

/// The mipmaps are made here because software GL would stop for a tenth of a second to prepare for its first.
std::vector<Bitmap> DecodeLevels(const Picture& picture, PixelSize size, bool withMipmaps) {
    std::vector<Bitmap> levels;
    levels.push_back(picture.Decode(size));
    while (withMipmaps && levels.back().Size != PixelSize(1)) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
}

GlTexture Upload(const std::vector<Bitmap>& levels) {
    GlTexture texture;
    const auto count = static_cast<GLint>(levels.size());
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // The storage is fixed at this number of levels, so a texture with just one is complete
    // without mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, levels.front().Size.x, levels.front().Size.y);
    for (GLint level = 0; level < count; ++level) {
        const Bitmap& bitmap = levels[static_cast<std::size_t>(level)];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.Size.x, bitmap.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.Pixels.data());
    }
    return texture;
}

} // namespace

std::size_t PictureTextures::Entry::Bytes() const {
    // Widened before multiplying, so that the product does not overflow an int. The smaller levels
    // add 1/4 + 1/16 + ..., about a third: 240000 bytes become 320000.
    const auto base = static_cast<std::size_t>(Size.x) * Size.y * Bitmap::BytesPerPixel;
    return HasMipmaps ? base + base / 3 : base;
}

void PictureTextures::BeginFrame(PixelSize screen) {
    _wishes.clear();
    _screen = screen;
    ++_frame;
}

void PictureTextures::Want(const DrawList& list) {
    for (const DrawItem& item : list.Items()) {
        if (const auto& picture = item.Fill.Sprite) {
            Wish& wish = _wishes[picture->ContentKey()];
            wish.Source = picture;
            // Rounds to whole pixels, stays within the picture's own size, and covers every use:
            // wishes of 100 by 50 and 60 by 80 give 100 by 80.
            wish.Size = glm::max(wish.Size, PixelSize(glm::min(item.Fill.WantedSize + 0.5f, Vec2(picture->Size()))));
            wish.SmallestShown = glm::min(wish.SmallestShown, item.Fill.ShownSize);
            _entries[picture->ContentKey()].LastWanted = _frame;
        }
    }
}

bool PictureTextures::Poll() {
    bool arrived = false;
    std::vector<const Wish*> undecoded;
    for (const auto& [key, wish] : _wishes) {
        Entry& entry = _entries.at(key);
        if (entry.Decoding.valid() && entry.Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            TakeResult(entry);
            arrived = true;
        }
        // Checked after the result is taken in, so one that is already too small for the wish is
        // followed by a new decoding in the same call.
        if (NeedsDecoding(entry, wish)) {
            undecoded.push_back(&wish);
        }
    }
    // The largest first, as the frame waits for the slowest.
    std::ranges::sort(undecoded, std::greater(), [](const Wish* wish) { return wish->Size.x * wish->Size.y; });
    for (const Wish* wish : undecoded) {
        StartDecoding(_entries.at(wish->Source->ContentKey()), *wish);
    }
    return arrived;
}

bool PictureTextures::AreReady() const {
    return std::ranges::all_of(_wishes, [this](const auto& wish) {
        const Entry& entry = _entries.at(wish.first);
        // A failed picture counts as ready, or the frame would wait for it in vain.
        return entry.HasFailed || entry.Size.x > 0;
    });
}

void PictureTextures::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    for (const auto& [key, wish] : _wishes) {
        if (const Entry& entry = _entries.at(key); entry.Decoding.valid()) {
            entry.Decoding.wait_until(deadline);
        }
    }
}

void PictureTextures::Finish() {
    // Starts the decodings, so that there is something to wait for. The loop ends with the first
    // Poll that takes nothing in.
    Poll();
    do {
        WaitUntil(std::chrono::steady_clock::time_point::max());
    } while (Poll());
}

PictureTextures::Texture PictureTextures::Find(const Paint& paint) {
    Entry& entry = _entries.at(paint.Sprite->ContentKey());
    if (!entry.Decoded.empty()) {
        // Emptying the bitmaps frees their memory and keeps the next call from uploading them
        // again. The texture used until now is deleted by the assignment.
        entry.Uploaded = Upload(std::exchange(entry.Decoded, {}));
    }
    if (entry.Size.x == 0) {
        return {};
    }
    return {entry.Uploaded.Name(), entry.HasMipmaps && NeedsMipmaps(paint.ShownSize, entry.Size)};
}

void PictureTextures::FreeUnused() {
    std::vector<std::pair<std::uint64_t, std::size_t>> unused;
    for (auto& [key, entry] : _entries) {
        // Failed entries stay, so that a picture that cannot be decoded is not tried again each
        // time it is wanted.
        if (entry.LastWanted == _frame || entry.HasFailed) {
            continue;
        }
        // Taken in so that it counts: nobody polls a picture that left the screen while it was being decoded.
        if (entry.Decoding.valid() && entry.Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            TakeResult(entry);
        }
        unused.emplace_back(entry.LastWanted, key);
    }
    // The latest wanted come first and the sum is never reduced, so once it passes the budget all
    // older ones go too. With 5, 5, 4 and 1 MiB, the sums are 5, 10, 14 and 15, and the last two
    // are freed.
    std::ranges::sort(unused, std::greater());
    std::size_t bytes = 0;
    for (const auto& [lastWanted, key] : unused) {
        bytes += _entries.at(key).Bytes();
        if (bytes > UnusedBudget) {
            _entries.erase(key);
        }
    }
}

std::size_t PictureTextures::TotalBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : _entries) {
        bytes += entry.Bytes();
    }
    return bytes;
}

bool PictureTextures::NeedsDecoding(const Entry& entry, const Wish& wish) const {
    // One decoding at a time for each entry; a wish that has grown meanwhile is looked at again
    // when it ends.
    if (entry.HasFailed || entry.Decoding.valid()) {
        return false;
    }
    const bool lacksMipmaps = !entry.HasMipmaps && NeedsMipmaps(wish.SmallestShown, entry.Size);
    const bool isForOtherScreen = entry.DecodedForScreen != _screen && entry.Size != wish.Size;
    // A new entry has size zero and so passes this test. One decoded 100 wide is stretched for a
    // wish of 105, but decoded again for 107.
    return lacksMipmaps || isForOtherScreen ||
           glm::any(glm::greaterThan(Vec2(wish.Size), Vec2(entry.Size) * MostStretch));
}

void PictureTextures::StartDecoding(Entry& entry, const Wish& wish) {
    // Never smaller on one screen, or two uses of different shapes would take turns having it decoded.
    const PixelSize size = entry.DecodedForScreen == _screen ? glm::max(wish.Size, entry.Size) : wish.Size;
    const bool withMipmaps = entry.HasMipmaps || NeedsMipmaps(wish.SmallestShown, size);
    // The task shares ownership of the picture and of itself, so the entry may be erased while it
    // runs. An exception from decoding travels through the future to TakeResult.
    auto task = std::make_shared<std::packaged_task<Levels()>>(
        [picture = wish.Source, size, withMipmaps] { return DecodeLevels(*picture, size, withMipmaps); });
    entry.Decoding = task->get_future();
    entry.DecodedForScreen = _screen;
    ++_decodedCount;
    Tasks().Run([task] { (*task)(); });
}

void PictureTextures::TakeResult(Entry& entry) {
    // Set first and cleared last, so that an exception on the way leaves it set. Size is then
    // untouched, and an earlier texture can still be drawn.
    entry.HasFailed = true;
    Guarded([&] {
        entry.Decoded = entry.Decoding.get();
        entry.Size = entry.Decoded.front().Size;
        entry.HasMipmaps = entry.Decoded.size() > 1;
        entry.HasFailed = false;
    });
}

} // namespace dusk
