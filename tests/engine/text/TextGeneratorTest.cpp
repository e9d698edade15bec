/*
 * Lays out short texts with TextGenerator, in an area of 100 by 200 at font size 20, and checks
 * the quads, line starts, colours and sizes that come out. The tests change the shared settings
 * first, because Generate passes them on with each call, and then read the results back from the
 * same generator. Quads are also compared with the shared GlyphAtlas that supplies their texture
 * coordinates. A full-width character is 20 wide here, so five fill a line.
 */
#include "engine/text/TextGenerator.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/text/GlyphAtlas.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using testing::ElementsAre;

class TextGeneratorTest : public testing::Test {
protected:
    TextGeneratorTest()
    {
        settings.typeface =
            std::make_shared<Typeface>(ReadFile(test::BuildFolder() / "app/resources/Fonts/Default.ttc"));
        settings.fontSize = 20;
        settings.extents = {100, 200};
        settings.pivot = {0, 0};
    }

    // The vertices belong to the generator and the next call changes them, so a test that compares
    // two runs copies what it needs first.
    const std::vector<GlyphVertex>& Generate(std::string_view text)
    {
        generator.Generate(text, settings);
        return generator.Vertices();
    }

    std::vector<int> LineStarts(std::string_view text)
    {
        Generate(text);
        std::vector<int> starts;
        for (const TextLineInfo& line : generator.Lines())
            starts.push_back(line.firstCharacter);
        return starts;
    }

    TextSettings settings;
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, EachVisibleCharacterHasOneQuad)
{
    // Blanks and line ends get no quad but still count as visible characters, as do the characters
    // of tags. A tag with a bad value or without its opening partner vanishes too, whereas the
    // unknown tag u is drawn as text: its three characters, the a and the lone bracket make 5.
    // Each broken UTF-8 byte yields one quad.
    const std::pair<const char*, size_t> cases[] = {
        {"", 0},         {"a 中\tЖ\r\n", 3}, {"a\u3000b\u00A0", 4}, {"<b><color=red>a</color></b>", 1},
        {"</b><i>a", 1}, {"<u>a<", 5},       {"a\xFF\xC3", 3},      {"<size=x>a<color=#12>b", 2},
    };
    for (const auto& [text, quads] : cases) {
        EXPECT_EQ(Generate(text).size(), 4 * quads) << text;
        EXPECT_EQ(generator.VisibleCharacterCount(), static_cast<int>(DecodeUtf8(text).size())) << text;
    }
    settings.richText = false;
    EXPECT_EQ(Generate("<b>a").size(), 16u);
}

TEST_F(TextGeneratorTest, QuadsRunClockwiseFromTheTopLeftOnWholePixels)
{
    settings.pixelsPerUnit = 1.7f;
    const auto& quad = Generate("中");
    // The order is top left, top right, bottom right, bottom left, with y pointing upwards.
    EXPECT_LT(quad[0].position.x, quad[1].position.x);
    EXPECT_GT(quad[1].position.y, quad[2].position.y);
    EXPECT_EQ(quad[3].position, Vector2(quad[0].position.x, quad[2].position.y));
    EXPECT_EQ(quad[0].position, glm::round(quad[0].position));
    // One texel covers exactly one pixel, which keeps glyphs sharp.
    EXPECT_EQ(quad[1].position - quad[3].position, (quad[1].uv - quad[3].uv) * float(GlyphAtlas::Shared().Side()));
    // Positions are in pixels, not units: 20 units at a scale of 1.7 give a 34-pixel font.
    EXPECT_NEAR(quad[1].position.y - quad[3].position.y, 32, 3);
}

TEST_F(TextGeneratorTest, WrapsBetweenWordsAndBetweenChineseCharactersAtAnyScale)
{
    for (const float scale : {1.f, 0.84f, 3.f}) {
        settings.pixelsPerUnit = scale;
        EXPECT_THAT(LineStarts("hello brave world"), ElementsAre(0, 6, 12));
        // Five characters of 20 use up the width of 100, so the comma opens the second line.
        EXPECT_THAT(LineStarts("一二三四五，七"), ElementsAre(0, 5));
        // Line starts count tag characters too: seven of them and four Chinese characters precede
        // the word, which moves down whole.
        EXPECT_THAT(LineStarts("<b></b>一二三四word"), ElementsAre(0, 11));
        EXPECT_THAT(LineStarts("mmmmmmmm"), ElementsAre(0, 5));
        // The last line end opens an empty line of its own, at index 5.
        EXPECT_THAT(LineStarts("a\n\nb\n"), ElementsAre(0, 2, 3, 5));
    }
    settings.extents.x = 0;
    // Even with no width at all a line takes one character.
    EXPECT_THAT(LineStarts("ab"), ElementsAre(0, 1));
}

TEST_F(TextGeneratorTest, TagsNestAndFadeWithTheText)
{
    settings.color = {1, 1, 1, 0.5f};
    const auto& v = Generate("<color=#f00>中<color=\"Blue\"><size=40>中</size></color>中</color>中");
    // A tag replaces the colour but keeps the alpha of the text: 255 times 0.5 rounds to 128.
    EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(v[4].color, (Color32{0, 0, 255, 128}));
    EXPECT_EQ(v[8].color, v[0].color);
    EXPECT_EQ(v[12].color, (Color32{255, 255, 255, 128}));
    EXPECT_NEAR(v[5].position.x - v[4].position.x, 2 * (v[1].position.x - v[0].position.x), 4);
}

TEST_F(TextGeneratorTest, AlignsWithinTheArea)
{
    const Vector2 upperLeft = Generate("中")[0].position;
    settings.alignment = TextAnchor::LowerRight;
    const Vector2 moved = Generate("中")[0].position - upperLeft;
    // The character is 20 wide, so it can move 100 - 20 to the right.
    EXPECT_EQ(moved.x, 80);
    EXPECT_NEAR(moved.y, TextGenerator::PreferredHeight("中", settings) - 200, 1);
}

TEST_F(TextGeneratorTest, CutsWholeLinesOrShrinksToFit)
{
    const char* text = "一二三四五六七八九十一二";
    settings.extents.y = 50;
    EXPECT_EQ(Generate(text).size(), 40u);
    EXPECT_EQ(generator.VisibleCharacterCount(), 10);
    // The preferred width is that of the unwrapped text, 12 times 20, while the preferred height
    // counts the three wrapped lines.
    EXPECT_EQ(TextGenerator::PreferredWidth(text, settings), 240);
    EXPECT_GT(TextGenerator::PreferredHeight(text, settings), 60);

    settings.bestFit = true;
    EXPECT_EQ(Generate(text).size(), 48u);
    // At 16 six characters fit a line and two lines are enough. At 17 only five fit, and three
    // lines are higher than 50.
    EXPECT_EQ(generator.UsedFontSize(), 16);
}

TEST_F(TextGeneratorTest, ATextThatOutgrowsTheAtlasHoldsNoStaleGlyph)
{
    std::u32string text;
    for (char32_t character = 0x4E00; text.size() < 300; ++character)
        text += character;
    settings.fontSize = 64;
    // Otherwise the lines below the height of 200 would be cut and too few glyphs would reach the
    // atlas.
    settings.verticalOverflow = VerticalOverflow::Overflow;
    const Vector2 firstUv = Generate(EncodeUtf8(text))[3].uv;
    EXPECT_GT(GlyphAtlas::Shared().Generation(), 0);
    // Vertex 3 is the bottom left corner, where the texture coordinates are least. The first glyph
    // must lie where the atlas has it now, not where it lay before the atlas started again.
    EXPECT_EQ(firstUv, GlyphAtlas::Shared().Get(*settings.typeface, text[0], 64, FontStyle::Normal).uv.Min());
}

TEST(TypefaceTest, RefusesWhatIsNoFont)
{
    EXPECT_THROW(Typeface("not a font"), Error);
}

} // namespace
} // namespace vandrel
