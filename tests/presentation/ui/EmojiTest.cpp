/*
 * Drives chat labels that swap keys such as {smile} for squares from a sheet and that support
 * links, underlines, script clicks and line-break rules. The fixture loads a small index first and
 * then shows a label, because a key is replaced only once the index knows it. A test sets text
 * through Say, which runs frames so the mesh is rebuilt, and then reads the vertices, links or
 * stored text. The last two cases use the plain widget fixture, since they decide for themselves
 * when the loader starts and whether an index exists.
 */
#include "WidgetTest.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "presentation/ui/emoji/EmojiTextPro.h"
#include "support/Pixels.h"

#include <random>

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::string Repeated(std::string_view piece, int times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

// The key is listed twice on purpose of the lookup rule: the first test expects texture corners
// from 0.505 to 0.995 across, which lie inside the first entry (x 0.5, size 0.5), so a later
// duplicate must not replace it.
constexpr std::string_view kIndexTemplate = R"({"SpecialBuildObjects": {"buildDepObjects": [
    {"$type": "EmojiSheetAsset", "infos": [{"key": "{smile}", "x": 0.5, "y": 0, "size": 0.5},
                                           {"key": "{smile}", "x": 0, "y": 0, "size": 1}]}]}})";

class EmojiTest : public WidgetTest {
protected:
    EmojiTest()
    {
        // The asset has to be in the content before the loader starts, and Init comes after that.
        // Waiting for the key matters, because a label built earlier would draw it as unknown.
        content.AddAsset("Common/Emoji/EmojiIndex.template", kIndexTemplate);
        StartLoader();
        EmojiText::Init();
        EXPECT_TRUE(RunUntil([] { return EmojiIndex::Find("{smile}"); }));
        UseLabel("EmojiText");
    }

    // Five ideographs fill a line.
    void UseLabel(std::string_view kind)
    {
        if (label)
            DestroyNow(label->GetSceneObject());
        // Doubled braces are fmt escapes. The kind is pasted between quotes as a component key, so
        // a caller can slip a further component in with it. At font size 40, five ideographs take
        // 200 of the 205 units and a sixth would need 240.
        label =
            Show(fmt::format(R"({{"name": "Chat", "UiRect": {{"sizeDelta": [205, 400]}}, "{}": {{"fontSize": 40}}}})",
                             kind))
                ->GetComponent<EmojiText>();
    }

    // Returns the label's live mesh, not a snapshot. A test that compares two texts must copy the
    // first result before it calls this again or replaces the label.
    const std::vector<Vertex>& Say(const std::string& text, int frames = 1)
    {
        label->SetText(text);
        RunFrames(frames);
        return label->Mesh().vertices;
    }

    Ref<EmojiText> label;
};

// An unknown key takes two glyph quads, so a{other}b has four quads with b at vertex 12. A known
// key takes one quad in the same space, which moves b to vertex 8 but leaves its position and the
// preferred width unchanged.
TEST_F(EmojiTest, AKnownKeyBecomesOneSquareFromTheSheet)
{
    const std::vector<Vertex> placeholder = Say("a{other}b");
    ASSERT_THAT(placeholder, SizeIs(4 * 4));
    const float width = label->PreferredWidth();
    const std::vector<Vertex> mesh = Say("a{smile}b");
    ASSERT_THAT(mesh, SizeIs(3 * 4));
    EXPECT_EQ(label->PreferredWidth(), width);
    EXPECT_EQ(label->GetText(), "a{smile}b");

    // The side is the width of both placeholder glyphs less 5. Text quads start at the top left,
    // while the emoji quad starts at the bottom left, so its vertex 4 is compared with placeholder
    // vertex 7, moved 2 right and 4 down.
    const float side = 2 * (placeholder[5].position.x - placeholder[4].position.x) - 5;
    EXPECT_EQ(mesh[4].position, placeholder[7].position + Vector3(2, -4, 0));
    EXPECT_EQ(mesh[6].position, mesh[4].position + Vector3(side, side, 0));
    EXPECT_NEAR(glm::distance(mesh[4].uv1, Vector2(0.505f, 0.005f)), 0, 1e-6);
    EXPECT_NEAR(glm::distance(mesh[6].uv1, Vector2(0.995f, 0.495f)), 0, 1e-6);
    EXPECT_EQ(mesh[8].position, placeholder[12].position);

    // With a solid green sheet, the green area must come to about side times side, and the white
    // pixels show that the letters still come from the font.
    const auto material = MakeRef<Material>(Shader::Find("UI/EmojiText"));
    material->SetTexture("_EmojiTex", Texture::Solid({0, 1, 0}));
    label->SetMaterial(material);
    const Picture screen = CaptureScreen();
    EXPECT_NEAR(CountPixels(screen, {0, 0, 720, 1280}, IsColor({0, 1, 0})), side * side, 0.05 * side * side);
    EXPECT_GT(CountPixels(screen, {0, 0, 720, 1280}, IsColor(Color::White())), 50);

    label->SetRichText(false);
    EXPECT_THAT(Say("a{smile}b"), SizeIs(4 * 4));
}

TEST_F(EmojiTest, EmojiFollowTheRoundingOffsetAndTheObjectsOwnOffsets)
{
    // Closes the quote early and reopens it, so the object gets an EmojiTextEx with its own
    // offsets beside the EmojiText.
    UseLabel(R"(EmojiTextEx": {"offsetX": 12, "offsetY": -4}, "EmojiText)");
    // The position is copied, as the next UseLabel destroys the label that owns the mesh.
    const Vector3 shifted = Say("{smile}")[0].position;
    UseLabel("EmojiText");
    canvas->pixelPerfect = true;
    label->GetUiRect()->SetAnchoredPosition({0.75f, 0});
    const std::vector<Vertex>& mesh = Say("{smile}");
    ASSERT_THAT(mesh, SizeIs(4));
    // The offset of 12 stood in for the usual 2, which accounts for the 10. The other 0.25 is the
    // shift expected from rounding to whole pixels.
    EXPECT_NEAR(mesh[0].position.x, shifted.x - 10 - 0.25f, 1e-3);
}

TEST_F(EmojiTest, LinksLieOnTheirText)
{
    // Start and end are the first and last vertex of the link, four per quad. In the first case a
    // fills 0 to 3 and the five letters of sword fill 4 to 23. Tags and line breaks take no
    // vertices, but <url=> without a target stays as six visible characters, so its link starts at
    // 24.
    const std::tuple<const char*, int, int> cases[] = {
        {"a<url=item_42>sword</url>b", 4, 23},
        {"{smile}<url=x>ab</url>", 4, 11},
        {"{other}<url=x>ab</url>", 8, 15},
        {"<url=w>{smile}</url><u>{smile}</u><url=x>a{smile}</url>", 8, 15},
        {"<COLOR=red>a\n</color><u><url=x><b>b</b></url></u>", 4, 7},
        {"<url=><url=x>a</url></url>", 24, 27},
    };
    for (const auto& [text, start, end] : cases) {
        Say(text);
        EXPECT_EQ(label->Links().back().startIndex, start) << text;
        EXPECT_EQ(label->Links().back().endIndex, end) << text;
    }
    // Twenty line breaks push the link below the 400 high label. The link is still recorded, but
    // has no box to tap.
    Say(Repeated("\n", 20) + "<url=x>cut off</url>");
    EXPECT_THAT(label->Links().front().boxes, IsEmpty());
}

TEST_F(EmojiTest, EveryClickReachesTheScript)
{
    // The second registration must replace the first, whose callback would raise an error. A tap
    // beside the links still calls the script, with nil for both link and text.
    Lua(R"lua(
        the("Chat", EmojiText):SetOnHrefClick({}, error)
        the("Chat", EmojiText):SetOnHrefClick({from = "Ann"}, function(data, href, point, text)
            note(("%s:%s:%s"):format(data.from, tostring(href), tostring(text)))()
            clicked = point
        end)
    )lua");
    // The link wraps after five ideographs and so has two boxes. Either one reports the whole
    // text, without the inner tags.
    Say("<url=map><b>国国国国国</b>国</url>");
    const std::vector<Rect> boxes = label->Links().front().boxes;
    ASSERT_THAT(boxes, SizeIs(2));
    Tap(kCentre + boxes[0].Center());
    Tap(kCentre + boxes[1].Center());
    Tap(kCentre);
    EXPECT_EQ(TakeHeard(), "Ann:map:国国国国国国 Ann:map:国国国国国国 Ann:nil:nil");
    EXPECT_EQ(Eval<Vector3>("clicked"), Vector3(kCentre, 0));
}

TEST_F(EmojiTest, EachLineOfAnUnderlineGetsAQuadInItsColour)
{
    // The fifth ideograph ends line one and the sixth starts line two, so two underline quads
    // follow the six glyph quads, at vertices 24 and 28. They span from 2 above to 6 below the
    // glyph's lower edge and take the inner red.
    const std::vector<Vertex> mesh = Say("国国国国<u><color=red>国国</color></u>");
    ASSERT_THAT(mesh, SizeIs(8 * 4));
    EXPECT_EQ(mesh[24].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(mesh[24].position, mesh[19].position + Vector3(0, -2 + 4, 0));
    EXPECT_EQ(mesh[30].position, mesh[22].position + Vector3(0, -2 - 4, 0));
    Lua(R"lua(the("Chat", EmojiText).UnderLine = false)lua");
    RunFrames();
    EXPECT_THAT(label->Mesh().vertices, SizeIs(6 * 4));
}

TEST_F(EmojiTest, SpacesDependOnTheLanguageSign)
{
    for (const auto& [sign, stored] : {std::pair{"", "a\u3000b"}, {"roro", "a\u3000b"}, {"English", "a b"}}) {
        GameSetting::LanguageSign = sign;
        Say("a b");
        EXPECT_EQ(label->GetText(), stored);
    }
    // The sign is still English from the last round, yet this kind stores a no-break space instead
    // of keeping the plain one.
    UseLabel("EmojiTextPro");
    Say("a b");
    EXPECT_EQ(label->GetText(), "a\u00A0b");
}

TEST_F(EmojiTest, PunctuationTakesTheCharacterBeforeItToTheNextLine)
{
    UseLabel("EmojiTextPro");
    // A mark that would open a line pulls down the character before it. If that is a mark too, as
    // in the second case, the one before goes along. An emoji moves as a whole, and a line made up
    // of marks stays unbroken.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五，六", "一二三四\n五，六"},
        {"一二三四！，六", "一二三\n四！，六"},
        {"<url=x>一二三四五</url>，", "<url=x>一二三四\n五</url>，"},
        {"一二三{smile}，", "一二三\n{smile}，"},
        {"一二\n“三”", "一二\n“三”"},
        {"一，，，，，，，，，，，", "一，，，，，，，，，，，"},
        {"<b>，，，，，，，</b>", "<b>，，，，，，，</b>"},
    };
    for (const auto& [text, settled] : cases) {
        Say(text, 5);
        EXPECT_EQ(label->GetText(), settled);
    }
}

TEST_F(EmojiTest, HostileChatSettles)
{
    UseLabel("EmojiTextPro");
    label->SetVerticalOverflow(VerticalOverflow::Overflow);
    // Mixes unclosed tags, half keys, a byte that is invalid in UTF-8 and a cut-off ideograph. The
    // fixed seed gives the same texts on each run.
    const std::string_view pieces[] = {"<url=", "<url=x>", "</url>", "<u>", "</u>",    "{smile}", "{",
                                       "}",     "{x}",     "<",      ">",   "<color=", "<b>",     "<size=99>",
                                       "，",    "国",      "a",      " ",   "\n",      "\xFF",    "\xE5\x9B"};
    std::vector<std::string> texts;
    for (const std::string_view piece : pieces)
        texts.push_back(Repeated(piece, 3000));
    std::mt19937 random(1);
    while (texts.size() < 200) {
        std::string& text = texts.emplace_back();
        for (int i = 0; i < 40; ++i)
            text += pieces[random() % std::size(pieces)];
    }

    int changes = 0;
    label->onVerticesDirty.Add([&] { ++changes; });
    for (const std::string& text : texts) {
        Say(text, 15);
        // The first 15 frames may rewrite the text; after them a label must be quiet. One that
        // kept changing its own breaks would mark its vertices dirty again in these two frames.
        changes = 0;
        RunFrames(2);
        EXPECT_EQ(changes, 0) << text.substr(0, 300);
    }
    // The handler refers to a local counter, while the label outlives this function in the
    // fixture.
    label->onVerticesDirty.Clear();
}

using EmojiIndexLoad = WidgetTest;

// The first mesh is built with the key unknown, hence four quads. One rebuild request after the
// loader starts must be enough to reach three.
TEST_F(EmojiIndexLoad, ALabelDrawnBeforeThePackageIsUpAsksAgainOnceItIs)
{
    content.AddAsset("Common/Emoji/EmojiIndex.template", kIndexTemplate);
    const auto label =
        Show(R"({"UiRect": {"sizeDelta": [205, 400]}, "EmojiText": {"fontSize": 40}})")->GetComponent<EmojiText>();
    label->SetText("a{smile}b");
    RunFrames();
    EXPECT_THAT(label->Mesh().vertices, SizeIs(4 * 4));

    StartLoader();
    label->SetVerticesDirty();
    EXPECT_TRUE(RunUntil([&] { return label->Mesh().vertices.size() == 3 * 4; }));
}

TEST_F(EmojiIndexLoad, AContentWithoutTheIndexFailsAsAnyLoadDoes)
{
    content.AddAsset("Common/Other.txt", "");
    StartLoader();
    EmojiText::Init();
    RunFrames();
    const std::vector<std::string> errors = TakeErrors();
    // Each also accepts an empty list, so the Contains check below is what proves that an error
    // was reported. The request counts as made even though it failed.
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr(EmojiIndex::kLocation)));
    EXPECT_THAT(errors, testing::Contains(testing::StartsWith("[error]加载资源失败")));
    EXPECT_TRUE(EmojiIndex::WasRequested());
}

} // namespace
} // namespace vandrel::test
