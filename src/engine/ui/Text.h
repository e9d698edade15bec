// Shows a text, with its glyphs drawn at the size that they have on the screen.
#pragma once

#include "engine/text/TextGenerator.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace vandrel {

class Text : public Graphic, public LayoutSource {
public:
    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return text; }
    virtual void SetText(std::string value) { ChangeMeshAndLayout(text, std::move(value)); }

    // Empty stands for the default font.
    const Ref<Font>& GetFont() const { return font; }
    void SetFont(Ref<Font> value) { ChangeMeshAndLayout(font, std::move(value)); }
    Ref<Font> FontForDrawing() const { return font ? font : Font::Default(); }

    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { ChangeMeshAndLayout(fontSize, value); }
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value) { ChangeMeshAndLayout(fontStyle, value); }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { ChangeMeshAndLayout(lineSpacing, value); }
    bool IsRichText() const { return richText; }
    void SetRichText(bool value) { ChangeMeshAndLayout(richText, value); }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { ChangeMesh(alignment, value); }
    HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow value) { ChangeMeshAndLayout(horizontalOverflow, value); }
    VerticalOverflow GetVerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow value) { ChangeMesh(verticalOverflow, value); }
    bool IsBestFit() const { return bestFit; }
    void SetBestFit(bool value) { ChangeMesh(bestFit, value); }
    int BestFitMinSize() const { return bestFitMinSize; }
    void SetBestFitMinSize(int value) { ChangeMesh(bestFitMinSize, value); }
    int BestFitMaxSize() const { return bestFitMaxSize; }
    void SetBestFitMaxSize(int value) { ChangeMesh(bestFitMaxSize, value); }

    // In the rectangle's units: the width on one line, and the height at the rectangle's width.
    virtual float PreferredWidth() const { return WidthOf(text); }
    virtual float PreferredHeight() const { return HeightOf(text); }

    float PixelsPerUnit() const;
    TextSettings GenerationSettings(Vector2 extents) const;

    // Holds the layout of the last rebuild.
    TextGenerator& Generator() { return generator; }

    Ref<Texture> MainTexture() const override { return Font::AtlasTexture(); }
    bool IsMadeOfPixels() const override { return true; }
    LayoutSizes MeasureLayout(int axis) override;

protected:
    void PopulateMesh(Geometry& mesh) override;

    float WidthOf(std::string_view shown) const;
    float HeightOf(std::string_view shown) const;

    // Adds the generator's quads in the rectangle's units, shifted as pixel snapping shifts the first vertex.
    void AddGeneratedQuads(Geometry& mesh) const;
    static Vertex ToVertex(const GlyphVertex& vertex, float unitsPerPixel, Vector2 offset = {});

private:
    std::string text;
    Ref<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    TextGenerator generator;
};

} // namespace vandrel
