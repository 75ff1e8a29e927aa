/*
 * Packs small SVG pictures and composed figures, decodes the WebP files that come out, and
 * compares single pixels. Write and Edit change the sources, Pack runs the packer, and Decode
 * reads one result into a plain RGBA buffer. Colours are chosen so that one pixel tells which
 * source and which palette it came from.
 */
#include "engine/io/Files.h"
#include "pack/PackFixture.h"

#include <webp/decode.h>

namespace dusk {
namespace {

class ArtTest : public PackFixture {
protected:
    struct Decoded {
        WebPBitstreamFeatures Features{};
        std::vector<std::uint8_t> Rgba;

        /// "RRGGBBAA".
        std::string At(int x, int y) const {
            // Rows lie one after another without padding, four bytes to a pixel. In a picture 8
            // wide, pixel (6, 2) starts at byte (2 * 8 + 6) * 4 = 88.
            return fmt::format("{:02X}", fmt::join(std::span(Rgba).subspan((y * Features.width + x) * 4, 4), ""));
        }
    };

    Decoded Decode(const std::string& picture) const {
        const Bytes file = ReadFile(Out / "resources/art" / (picture + ".webp"));
        const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
        Decoded decoded;
        // Must come before the decoding, as the buffer and the stride are sized from these
        // features.
        WebPGetFeatures(data, file.size(), &decoded.Features);
        const int stride = decoded.Features.width * 4;
        decoded.Rgba.resize(stride * decoded.Features.height);
        WebPDecodeRGBAInto(data, file.size(), decoded.Rgba.data(), decoded.Rgba.size(), stride);
        return decoded;
    }
};

TEST_F(ArtTest, APictureFollowsThoseItPlaces) {
    // The logo fills only the right half, x from 4 to 8, so (6, 2) shows the logo and (1, 2) is
    // transparent.
    Write("art/cards/card.svg", Svg(8, 4, R"(<image href="../logo.svg" x="4" width="4" height="4"/>)"));
    Write("art/logo.svg", Svg(4, 4, R"(<rect width="4" height="4" fill="#102030"/>)"));
    Write("art/backdrop.svg", Svg(500, 500, R"(<rect width="500" height="500"/>)"));
    Pack();
    EXPECT_EQ(Decode("cards/card").At(6, 2), "102030FF");
    EXPECT_THAT(Decode("cards/card").At(1, 2), testing::EndsWith("00"));
    EXPECT_FALSE(Decode("backdrop").Features.has_alpha);

    // Only the placed logo changes here. The card's own text does not, yet the card has to be
    // drawn again.
    Edit("art/logo.svg", "#102030", "#405060");
    Pack();
    EXPECT_EQ(Decode("cards/card").At(6, 2), "405060FF");

    ExpectRefused({{"art/logo.svg", "/>", ">", "logo.svg: rsvg-convert failed"},
                   {"art/cards/card.svg", "../logo", "card", "card.svg: the picture contains itself"}});
}

TEST_F(ArtTest, LayersTakeThePaletteAndKeepTheirIdsApart) {
    // One layer is used three times, at x 0, 10 and 20, each time with the ids "tone" and "shape".
    // If the ids met in one picture, url(#tone) could pick the gradient of another copy and the
    // coat would lose its own skin colour.
    Write("art/characters/layers/patch.svg", Svg(900, 1400, R"svg(
        <defs><linearGradient id="tone"><stop stop-color="var(--skin, #111111)"/></linearGradient>
        <rect id="shape" width="10" height="10"/></defs>
        <use href="#shape" fill="url(#tone)"/><rect y="10" width="10" height="10" style="fill:var(--lip, #222222)"/>)svg"));
    Write("art/characters/ann.yaml", R"yaml(
palette: {skin: "#AA0000"}
body: [patch]
outfits: {coat: [{layer: patch, palette: {skin: "#00BB00"}, transform: "translate(10 0)"}]}
hair: {short: {front: [{layer: patch, transform: "translate(20 0)"}]}}
avatar: [0, 0, 30, 20]
)yaml");
    Write("art/characters/twin.yaml", "extends: ann\npalette: {lip: '#0000CC'}");
    Pack();

    const Decoded ann = Decode("characters/ann/avatar");
    EXPECT_EQ(ann.At(5, 5), "AA0000FF");
    EXPECT_EQ(ann.At(15, 5), "00BB00FF");
    // Below y 10 is the lip colour, which ann's palette does not give, so the layer's fallback
    // shows. The twin adds only that colour and inherits the rest.
    EXPECT_EQ(ann.At(25, 15), "222222FF");
    const Decoded twin = Decode("characters/twin/avatar");
    EXPECT_EQ(twin.At(5, 5), "AA0000FF");
    EXPECT_EQ(twin.At(25, 15), "0000CCFF");

    ExpectRefused({{"art/characters/ann.yaml", "[patch]", "[pitch]", "ann.yaml:3: there is no layer \"pitch\""},
                   {"art/characters/twin.yaml", "ann", "twin", "twin.yaml:1: extends: expected another figure"}});
}

} // namespace
} // namespace dusk
