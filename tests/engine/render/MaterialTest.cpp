/*
 * Follows materials from resource files and shader text to the pixels they produce. Sprites draw
 * with a shared material, a copy of their own or a property block, and the tests check that a
 * change stays with its owner. Shader faults are looked for both while the text is loaded and
 * while it is drawn.
 */
#include "RenderTest.h"
#include "engine/assets/Resources.h"

namespace vandrel::test {
namespace {

using MaterialTest = RenderTest;

TEST_F(MaterialTest, CopiesAndPropertyBlocksLeaveTheSharedMaterialAlone)
{
    const auto copied = AddSprite({0, 0, 30, 100}, Color::White());
    const auto blocked = AddSprite({30, 0, 30, 100}, Color::White());
    const auto plain = AddSprite({60, 0, 30, 100}, Color::White());
    EXPECT_EQ(copied->OwnMaterial()->MainColor(), Color::White());
    // Half-transparent red over the black background comes out as 0.5 red. The copy is made once,
    // so later calls to OwnMaterial return this same one.
    copied->OwnMaterial()->SetMainColor(kRed.WithAlpha(0.5f));
    blocked->properties.SetColor("_Color", kGreen);

    EXPECT_THAT(PixelAt(15, 50), IsColor({0.5f, 0, 0}));
    EXPECT_THAT(PixelAt(45, 50), IsColor(kGreen));
    EXPECT_THAT(PixelAt(75, 50), IsColor(Color::White()));
    EXPECT_EQ(blocked->SharedMaterial(), plain->SharedMaterial());
    EXPECT_EQ(copied->OwnMaterial(), copied->OwnMaterial());
}

TEST_F(MaterialTest, AFileSetsShaderKeywordsTexturesAndTiling)
{
    // The picture is red on the left and green on the right. Nearest keeps the two colours
    // unmixed, and Repeat lets the offset below run past the edge.
    AddResource("two.png", TwoPixels()->EncodePng());
    AddResource("two.png.json", R"({"filter": "Nearest", "wrap": "Repeat"})");
    AddResource("Shaders/Test/Sum.shader", R"(name Test/Sum
        queue 2500
        texture _MainTex
        texture _Extra black
        float _Blue 0
        [fragment]
        void main()
        {
            fragColor = texture(_MainTex, uv0) * texture(_Extra, uv0 * _Extra_ST.xy + _Extra_ST.zw);
        #ifdef BLUE
            fragColor.b = _Blue;
        #endif
        })");
    AddResource("sum.material", R"({"shaderName": "Test/Sum", "keywords": ["BLUE"], "floats": {"_Blue": 1},
        "textures": {"_Extra": "@two.png"}, "textureOffsets": {"_Extra": [0.5, 0]}})");
    const auto material = Resources::Load<Material>("sum");
    AddSprite(kScreen, Color::White())->SetSharedMaterial(material);

    EXPECT_EQ(material->RenderQueue(), 2500);
    EXPECT_TRUE(material->HasProperty("_Blue") && !material->HasProperty("_Color"));
    // At a quarter of the width the offset of 0.5 reads 0.75, green; at three quarters it reads
    // 1.25, which wraps to 0.25, red. The keyword adds full blue to both.
    EXPECT_THAT(PixelAt(25, 50), IsColor({0, 1, 1}));
    EXPECT_THAT(PixelAt(75, 50), IsColor({1, 0, 1}));
    material->DisableKeyword("BLUE");
    // The main texture's offset moves uv0 itself, so _Extra is now read at 0.25 + 0.5 + 0.5, which
    // wraps to red.
    material->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_THAT(PixelAt(25, 50), IsColor(kRed));
}

TEST_F(MaterialTest, AFaultyShaderIsReportedOnceAndTheRestIsDrawn)
{
    EXPECT_FALSE(Shader::Find("No/Such"));
    EXPECT_THAT([] { Shader::Load("name A\nblend sideways"); }, FailsWith("line 2: \"sideways\""));

    AddSprite(kScreen, kGreen);
    // This text loads without complaint, since its fault shows only when the shader is compiled
    // for drawing. The screen is drawn more than once below, yet one error is expected.
    const auto broken = Shader::Load("name Broken\n[fragment]\nvoid main() { nonsense; }");
    AddSprite(kScreen, kRed)->SetSharedMaterial(MakeRef<Material>(broken));
    CaptureScreen();
    EXPECT_THAT(PixelAt(50, 50), IsColor(kGreen));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Broken\" does not compile: 0:3")));
}

TEST_F(MaterialTest, EveryBuiltInShaderCompilesAndIsFoundByItsName)
{
    for (const std::string& path : Resources::List("Shaders/")) {
        // Entries that do not load as a shader are passed over, and the rest are compiled with no
        // keywords set.
        if (const auto shader = Resources::Load<Shader>(path)) {
            EXPECT_EQ(path, "Shaders/" + shader->Name() + ".shader");
            EXPECT_TRUE(shader->Program({})) << path;
        }
    }
}

} // namespace
} // namespace vandrel::test
