// The chat label: a text with emoji from one sheet, links that can be clicked, and underlines.
// Its material must draw the sheet from the second texture coordinates, as the shader "UI/EmojiText" does.
#pragma once

#include "engine/events/Handlers.h"
#include "engine/script/ScriptReference.h"
#include "engine/ui/Text.h"
#include "presentation/ui/emoji/EmojiIndex.h"
#include "presentation/ui/emoji/EmojiMarkup.h"

namespace vandrel {

// Overrides the emoji offsets of the label on its object.
class EmojiTextEx : public Component {
public:
    static void Describe(TypeBuilder<EmojiTextEx>& type);

    float sizeOffset = -5;
    float offsetX = 2;
    float offsetY = -8;
};

class EmojiText : public Text, public PointerClickHandler {
public:
    // A link or an underline as it lies in the mesh.
    struct HrefInfo {
        int startIndex = 0, endIndex = 0; // its first and last vertex
        std::string name, text;
        std::vector<Rect> boxes; // one for each line
        Color color;             // of its last character
    };

    // The table given to SetOnHrefClick, the link's name, the point in the world and the link's text. A click beside
    // the links has neither name nor text.
    using HrefClickEvent = Event<ScriptTable, std::optional<std::string>, Vector3, std::optional<std::string>>;

    static void Describe(TypeBuilder<EmojiText>& type);

    // Loads the emoji index. Until it is there, keys show as their placeholder.
    static void Init();

    // In the Chinese builds, spaces become ideographic ones.
    void SetText(std::string value) override;
    float PreferredWidth() const override { return WidthOf(DisplayText()); }
    float PreferredHeight() const override { return HeightOf(DisplayText()); }

    float OffsetX() const { return m_offsetX; }
    void SetOffsetX(float value) { ChangeMesh(m_offsetX, value); }
    float OffsetY() const { return m_offsetY; }
    void SetOffsetY(float value) { ChangeMesh(m_offsetY, value); }
    bool UnderLine() const { return underLine; }
    void SetUnderLine(bool value) { ChangeMesh(underLine, value); }

    // As of the last rebuild.
    const std::vector<HrefInfo>& Links() const { return m_HrefInfos; }

    // Replaces every listener.
    void SetOnHrefClick(ScriptTable table, ScriptFunction function);
    void OnPointerClick(PointerEventData& event) override;

    HrefClickEvent onHrefClick;
    float RateOffset = 1; // kept for the scripts

protected:
    void OnCreate() override { emojiTextEx = GetComponent<EmojiTextEx>(); }
    void PopulateMesh(Geometry& mesh) override;

    const EmojiMarkup& Markup() const;

private:
    std::string DisplayText() const;
    void TakeOffsets();
    Vector2 RoundingOffset() const;

    // Each returns or takes, for every place in the display text, how many quads come before it.
    std::vector<int> CountGlyphQuads() const;
    std::vector<int> AddQuads(Geometry& mesh);
    std::vector<HrefInfo> Locate(const std::vector<EmojiMarkup::Run>& runs, const std::vector<int>& quadsBefore,
                                 const Geometry& mesh);

    void AddEmoji(Geometry& mesh, std::span<const GlyphVertex> glyph, const EmojiInfo& emoji, Vector2 shift) const;
    void AddUnderlines(Geometry& mesh, const std::vector<HrefInfo>& runs) const;

    // In screen pixels; the vertical one on a screen of the reference height.
    float SizeOffset = -5;
    float m_offsetX = 2;
    float m_offsetY = -4;
    Ref<EmojiTextEx> emojiTextEx;
    bool underLine = true;

    ScriptTable data;
    std::vector<HrefInfo> m_HrefInfos;

    mutable std::string orignText; // what the markup was read from
    mutable EmojiMarkup markup;
};

} // namespace vandrel
