/*
 * Checks how marked-up text becomes runs, glyphs and lines. ParseRichText splits it by its tags,
 * ShapedText turns it into glyphs of a font, and Wrap and Fit lay those out in a given room. The
 * expectations are mostly widths measured with the same font, so they do not depend on its exact
 * figures.
 */
#include "engine/graphics/text/RichText.h"
#include "engine/graphics/text/ShapedText.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

class TextTest : public EngineFixture {
protected:
    ShapedText Shape(std::string_view text, bool italic = false) const { return {*Serif, text, italic}; }
    float WidthOf(std::string_view text, bool italic = false) const {
        // The room is wide enough to keep a line whole, so this is its full width at size 40.
        return Shape(text, italic).Wrap(40, 1e6f).Size.x;
    }

    Asset<Font> Serif = FindAsset<Font>("serif");
};

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
    // Closing the inner colour brings back the outer red. The surplus closing tags before "e" are
    // dropped but still end a run, which makes five.
    const auto runs = ParseRichText("<color=#FF0000>a<color=#0000FF><i>b</i></color>c</color>d</color></i>e");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].Tint, Color(0, 0, 1, 1));
    EXPECT_TRUE(runs[1].Italic);
    EXPECT_EQ(runs[2].Tint, Color(1, 0, 0, 1));
    EXPECT_FALSE(runs[2].Italic || runs[3].Tint || runs[4].Italic);

    // Unknown tags, named colours and tags cut short are kept as they stand.
    for (const std::string_view plain : {"1 < 2 > 0", "<b>x</b>", "<color=red>x", "<color=#FF0000", "<", "<>"}) {
        EXPECT_EQ(StripTags(plain), plain);
    }
    // The text is read once: the "<3>" left over is not taken for a tag.
    EXPECT_EQ(StripTags("<<i>3</i>>"), "<3>");
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    const struct {
        const char* Text;
        /// The line is as wide as this text.
        const char* Room;
        std::vector<const char*> Lines;
        // True when a word had to be cut because it is wider than the room.
        bool SplitsWord = false;
    } cases[] = {
        {"one two   three", "one two", {"one two", "three"}},
        {"a\n\nb", "a b c", {"a", "", "b"}},
        {"кто-нибудь", "нибудь!", {"кто-", "нибудь"}},
        {"он сам — нет", "он сам ", {"он", "сам —", "нет"}},
        {"lost -500", "lost -5", {"lost", "-500"}},
        {"a 10\u00a0000", "a 10 00", {"a", "10\u00a0000"}},
        {"00000", "000", {"000", "00"}, true},
        {"<color=#FF0000>one two</color>", "one two", {"one two"}},
        {"/home/reader/saves/preferences.db", "/home/reader/sav", {"/home/reader/", "saves/", "preferences.db"}},
        {"and / or", "and /", {"and /", "or"}},
        {"", "a", {}},
    };
    for (const auto& [text, room, lines, splitsWord] : cases) {
        // One unit to spare keeps rounding from pushing the last letter over the edge.
        const TextBlock block = Shape(text).Wrap(40, WidthOf(room) + 1);
        ASSERT_EQ(block.Lines.size(), lines.size()) << text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Lines are compared by width, so a space counted at the end of a line would show.
            EXPECT_NEAR(block.Lines[i].Width, WidthOf(lines[i]), 2) << text;
        }
        EXPECT_EQ(block.SplitsWord, splitsWord) << text;
    }
    // A line takes at least one letter even when there is no room, or wrapping would never end.
    EXPECT_EQ(Shape("abc").Wrap(40, -5).Lines.size(), 3u);
}

TEST_F(TextTest, ShapingKernsUsesTheItalicFaceAndReportsMissingCharacters) {
    // Kerning draws the pair together by more than one unit.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    EXPECT_NE(WidthOf("Зеркало", true), WidthOf("Зеркало"));
    EXPECT_EQ(WidthOf("<i>Зеркало</i>"), WidthOf("Зеркало", true));
    const ShapedText plain(*Serif, "<i>Зеркало</i>", false, /*isRich=*/false);
    // With the markup switched off the tags are text too: 3 + 7 + 4 glyphs.
    EXPECT_EQ(plain.Glyphs().size(), 14u);
    EXPECT_TRUE(std::ranges::none_of(plain.Glyphs(), &ShapedText::Glyph::Italic));
    // The line break has no glyph of its own and must not count as missing.
    EXPECT_FALSE(Shape("«Ёж» — it’s\n№ 5…").HasMissingGlyphs());
    EXPECT_TRUE(Shape("鏡").HasMissingGlyphs());
    EXPECT_TRUE(Shape("\xff\xfe").HasMissingGlyphs());
}

TEST_F(TextTest, TextShrinksNoMoreThanItMustAndRatherThanCutAWord) {
    const ShapedText text = Shape("Достопримечательность");
    // At 40 the word needs its full width. 40 × 0.76 is 30.4, so 30 is the largest whole size that
    // fits.
    const Vec2 room(WidthOf("Достопримечательность") * 0.76f, 500);
    EXPECT_EQ(text.Fit(40, 10, room).FontSize, 30);
    // 35 is the smallest size allowed here, so the text stays at it and overflows, and the word is
    // not cut.
    EXPECT_EQ(text.Fit(40, 35, room).FontSize, 35);
    EXPECT_FALSE(text.Fit(40, 35, room).FitsIn(room));
}

} // namespace
} // namespace dusk
