// Lays a text out into glyph quads. All that it returns is in pixels: divide by the settings' pixels per unit.
#pragma once

#include "engine/text/TextSettings.h"

#include <string_view>

namespace vandrel {

class TextBlock;

struct GlyphVertex {
    Vector2 position;
    Vector2 uv; // in the glyph atlas
    Color32 color;
};

struct TextLineInfo {
    int firstCharacter; // index into the text's characters, tags counted
    float top, height;
};

class TextGenerator {
public:
    // Does nothing when it already holds this layout. Without a typeface the layout is empty.
    void Generate(std::string_view text, const TextSettings& settings);

    // Four for each character that is shown: top-left, top-right, bottom-right, bottom-left. Spaces (U+0020 only),
    // tabs, line breaks and tags have none.
    const std::vector<GlyphVertex>& Vertices() const { return vertices; }
    const std::vector<TextLineInfo>& Lines() const { return lines; }

    // How many of the text's characters, blanks and tags included, come before the cut; all, when nothing is cut.
    int VisibleCharacterCount() const { return visibleCharacters; }
    int UsedFontSize() const { return usedFontSize; }

    // The bottom of a caret that stands before that character, and the character before which a point lies.
    Vector2 CaretPosition(int character) const;
    int CharacterAt(Vector2 point) const;

    // The width without wrapping, and the height at the settings' width with nothing cut. Best fit plays no part.
    static float PreferredWidth(std::string_view text, TextSettings settings);
    static float PreferredHeight(std::string_view text, const TextSettings& settings);

private:
    struct Caret {
        int character;
        Vector2 position;
    };

    void Place(const TextBlock& block, int characterCount);

    std::string text;
    TextSettings settings;
    int atlasGeneration = -1;

    std::vector<GlyphVertex> vertices;
    std::vector<TextLineInfo> lines;
    std::vector<Caret> carets;
    int visibleCharacters = 0;
    int usedFontSize = 0;
};

} // namespace vandrel
