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

    int FontSize() const { return style.fontSize; }
    void SetFontSize(int value) { ChangeMeshAndLayout(style.fontSize, value); }
    FontStyle GetFontStyle() const { return style.fontStyle; }
    void SetFontStyle(FontStyle value) { ChangeMeshAndLayout(style.fontStyle, value); }
    float LineSpacing() const { return style.lineSpacing; }
    void SetLineSpacing(float value) { ChangeMeshAndLayout(style.lineSpacing, value); }
    bool IsRichText() const { return style.richText; }
    void SetRichText(bool value) { ChangeMeshAndLayout(style.richText, value); }
    TextAnchor Alignment() const { return style.alignment; }
    void SetAlignment(TextAnchor value) { ChangeMesh(style.alignment, value); }
    HorizontalOverflow GetHorizontalOverflow() const { return style.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow value) { ChangeMeshAndLayout(style.horizontalOverflow, value); }
    VerticalOverflow GetVerticalOverflow() const { return style.verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow value) { ChangeMesh(style.verticalOverflow, value); }
    bool IsBestFit() const { return style.bestFit; }
    void SetBestFit(bool value) { ChangeMesh(style.bestFit, value); }
    int BestFitMinSize() const { return style.bestFitMinSize; }
    void SetBestFitMinSize(int value) { ChangeMesh(style.bestFitMinSize, value); }
    int BestFitMaxSize() const { return style.bestFitMaxSize; }
    void SetBestFitMaxSize(int value) { ChangeMesh(style.bestFitMaxSize, value); }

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
    TextSettings style; // what comes from the font, the colour and the rectangle is filled in on use
    TextGenerator generator;
};

} // namespace vandrel
