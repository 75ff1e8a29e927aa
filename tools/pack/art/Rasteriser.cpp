/*
 * Turns SVG text into a WebP picture and the box that it fills. On a cache miss the text is
 * rendered to PNG by an outside program, decoded to RGBA, cropped if asked to, and encoded. The
 * box and the encoded bytes are stored as one cache entry, so a hit skips all of this work.
 */
#include "pack/art/Rasteriser.h"

#include "pack/support/PackCache.h"
#include "pack/support/Workbench.h"

#include <fmt/format.h>
#include <png.h>
#include <webp/encode.h>

#include <cstring>
#include <memory>

namespace dusk {
namespace {

// Part of the cache key, unlike the constants below. Raise it whenever these, the encoding or the
// layout of `PixelBox` change, or the cache goes on giving pictures made the old way.
constexpr int RecipeVersion = 1;
// Compared with the area, not the sides: 800 by 200 is 160000 pixels and still lossless, 401 by
// 400 is lossy.
constexpr int LargestLosslessArea = 400 * 400;
/// Below this, dark gradients show bands.
constexpr float LossyQuality = 95;
// For lossless pictures libwebp reads the quality as effort: more makes the file smaller and
// slower to encode, but does not change a pixel.
constexpr float LosslessEffort = 30;
constexpr int EncoderMethod = 2;
constexpr int BytesPerPixel = 4;

struct RgbaPixels {
    int Width;
    int Height;
    Bytes Data;

    const std::uint8_t* At(int x, int y) const {
        return reinterpret_cast<const std::uint8_t*>(Data.data()) + (y * Width + x) * BytesPerPixel;
    }
};

RgbaPixels RenderSvg(const std::string& svg) {
    const Workbench bench;
    bench.Put("in.svg", svg);
    bench.Run({"rsvg-convert", "--output", "out.png", "in.svg"});
    const Bytes png = bench.Get("out.png");

    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        // The format must be set before `PNG_IMAGE_SIZE`, which computes the buffer's size from
        // it.
        image.format = PNG_FORMAT_RGBA;
        Bytes data(PNG_IMAGE_SIZE(image), '\0');
        if (png_image_finish_read(&image, nullptr, data.data(), 0, nullptr)) {
            return {static_cast<int>(image.width), static_cast<int>(image.height), std::move(data)};
        }
    }
    throw std::runtime_error(fmt::format("cannot read the rendered picture: {}", image.message));
}

// Finds the smallest box around all pixels that are not fully clear; `right` and `bottom` are
// exclusive. In a picture 10 by 10 with columns 3 to 5 of rows 2 to 4 covered, the loop ends with
// left 3, right 6, top 2 and bottom 5, and the margin makes that {2, 1, 5, 5}.
PixelBox CoveredBox(const RgbaPixels& pixels) {
    int left = pixels.Width;
    int top = pixels.Height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < pixels.Height; ++y) {
        // Points at the alpha byte of the row's first pixel, so steps of four bytes go from alpha
        // to alpha.
        const std::uint8_t* alpha = pixels.At(0, y) + BytesPerPixel - 1;
        int first = 0;
        int end = pixels.Width;
        while (first < end && alpha[first * BytesPerPixel] == 0) {
            ++first;
        }
        while (first < end && alpha[(end - 1) * BytesPerPixel] == 0) {
            --end;
        }
        if (first < end) {
            left = std::min(left, first);
            right = std::max(right, end);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // A covered row sets `right` to at least 1, so 0 means that there was none.
    if (right == 0) {
        throw std::runtime_error("the layers draw nothing");
    }
    // One clear pixel all round, so that filtering fades the edge out as it would have in the whole picture.
    left = std::max(left - 1, 0);
    // At the picture's edge there is no room for the margin, so the box stops there.
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, pixels.Width) - left, std::min(bottom + 1, pixels.Height) - top};
}

// libwebp calls this repeatedly with successive parts of the file; returning 0 would abort the
// encoding.
int AppendEncoded(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    static_cast<Bytes*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
}

/// The encoder itself leaves the alpha channel out of an opaque picture.
Bytes EncodeWebp(const RgbaPixels& pixels, const PixelBox& box, bool lossless) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("libwebp is of the wrong version");
    }
    const std::unique_ptr<WebPPicture, decltype(&WebPPictureFree)> release(&picture, WebPPictureFree);
    config.lossless = lossless;
    config.quality = lossless ? LosslessEffort : LossyQuality;
    config.method = EncoderMethod;
    config.use_sharp_yuv = 1;

    Bytes webp;
    // Lossless encoding works on ARGB. For a lossy picture libwebp converts it to YUV itself,
    // which is where `use_sharp_yuv` takes effect.
    picture.use_argb = 1;
    picture.width = box.Width;
    picture.height = box.Height;
    picture.writer = AppendEncoded;
    picture.custom_ptr = &webp;
    // The stride is that of the whole picture while the start is the box's corner, so the crop
    // needs no copy.
    if (!WebPPictureImportRGBA(&picture, pixels.At(box.Left, box.Top), pixels.Width * BytesPerPixel) ||
        !WebPEncode(&config, &picture)) {
        throw std::runtime_error(fmt::format("libwebp failed with code {}", static_cast<int>(picture.error_code)));
    }
    return webp;
}

} // namespace

RasterPicture Rasterise(const std::string& svg, RasterOptions options, const PackCache& cache) {
    const std::string recipe = fmt::format("picture {} {} {}", RecipeVersion, options.Crop, options.Lossless);
    const Bytes entry = cache.Obtain(recipe, svg, [&] {
        const RgbaPixels pixels = RenderSvg(svg);
        const PixelBox box = options.Crop ? CoveredBox(pixels) : PixelBox{0, 0, pixels.Width, pixels.Height};
        const bool lossless = options.Lossless || box.Width * box.Height <= LargestLosslessArea;
        // The raw bytes of the box come first and the WebP file follows; the reading below relies
        // on this layout.
        return Bytes(reinterpret_cast<const char*>(&box), sizeof box) + EncodeWebp(pixels, box, lossless);
    });
    RasterPicture picture{{}, entry.substr(sizeof(PixelBox))};
    std::memcpy(&picture.Box, entry.data(), sizeof(PixelBox));
    return picture;
}

} // namespace dusk
