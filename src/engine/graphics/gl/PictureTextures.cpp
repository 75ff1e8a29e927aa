#include "engine/graphics/gl/PictureTextures.h"

#include "engine/core/Log.h"
#include "engine/core/TaskPool.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Picture.h"

#include <algorithm>

namespace dusk {
namespace {

constexpr std::size_t UnusedBudget = std::size_t{20} << 20;
/// A texture may be stretched this far before it is decoded again.
constexpr float MostStretch = 1.06f;
/// Below this, plain filtering would skip texels.
constexpr float LeastPlainScale = 0.5f;

} // namespace

std::size_t PictureTextures::Entry::Bytes() const {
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
            wish.Size = glm::max(wish.Size, PixelSize(glm::min(item.Fill.WantedSize + 0.5f, Vec2(picture->Size()))));
            _entries[picture->ContentKey()].LastWanted = _frame;
        }
    }
}

bool PictureTextures::Poll() {
    bool arrived = false;
    for (const auto& [key, wish] : _wishes) {
        Entry& entry = _entries.at(key);
        if (entry.Decoding.valid() && entry.Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            TakeResult(entry);
            arrived = true;
        }
        if (NeedsDecoding(entry, wish)) {
            StartDecoding(entry, wish);
        }
    }
    return arrived;
}

bool PictureTextures::AreReady() const {
    return std::ranges::all_of(_wishes, [this](const auto& wish) {
        const Entry& entry = _entries.at(wish.first);
        return entry.HasFailed || entry.Size.x > 0;
    });
}

void PictureTextures::Finish() {
    Poll();
    do {
        for (const auto& [key, wish] : _wishes) {
            if (const Entry& entry = _entries.at(key); entry.Decoding.valid()) {
                entry.Decoding.wait();
            }
        }
    } while (Poll());
}

PictureTextures::Texture PictureTextures::Find(const Paint& paint) {
    Entry& entry = _entries.at(paint.Sprite->ContentKey());
    if (const std::optional<Bitmap> bitmap = std::exchange(entry.Decoded, std::nullopt)) {
        entry.Uploaded = MakeTexture(bitmap->Size, bitmap->Pixels.data());
        entry.HasMipmaps = false;
    }
    if (entry.Size.x == 0) {
        return {};
    }
    const bool isMinified = glm::all(glm::lessThan(paint.ShownSize, Vec2(entry.Size) * LeastPlainScale));
    if (isMinified && !std::exchange(entry.HasMipmaps, true)) {
        glBindTexture(GL_TEXTURE_2D, entry.Uploaded.Name());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return {entry.Uploaded.Name(), isMinified};
}

void PictureTextures::FreeUnused() {
    std::vector<std::pair<std::uint64_t, std::size_t>> unused;
    for (auto& [key, entry] : _entries) {
        if (entry.LastWanted == _frame || entry.HasFailed) {
            continue;
        }
        // Taken in so that it counts: nobody polls a picture that left the screen while it was being decoded.
        if (entry.Decoding.valid() && entry.Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            TakeResult(entry);
        }
        unused.emplace_back(entry.LastWanted, key);
    }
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
    if (entry.HasFailed || entry.Decoding.valid() || entry.Size == wish.Size) {
        return false;
    }
    return entry.DecodedForScreen != _screen ||
           glm::any(glm::greaterThan(Vec2(wish.Size), Vec2(entry.Size) * MostStretch));
}

void PictureTextures::StartDecoding(Entry& entry, const Wish& wish) {
    // Never smaller on one screen, or two uses of different shapes would take turns having it decoded.
    const PixelSize size = entry.DecodedForScreen == _screen ? glm::max(wish.Size, entry.Size) : wish.Size;
    auto task =
        std::make_shared<std::packaged_task<Bitmap()>>([picture = wish.Source, size] { return picture->Decode(size); });
    entry.Decoding = task->get_future();
    entry.DecodedForScreen = _screen;
    ++_decodedCount;
    Tasks().Run([task] { (*task)(); });
}

void PictureTextures::TakeResult(Entry& entry) {
    entry.HasFailed = true;
    Guarded([&] {
        entry.Decoded = entry.Decoding.get();
        entry.Size = entry.Decoded->Size;
        entry.HasFailed = false;
    });
}

} // namespace dusk
