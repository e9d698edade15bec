// The state behind Gui: feeds Dear ImGui its input and its font, and hands what it draws to the renderer.
// It exists from the first use of the GUI, so a game that never uses it pays nothing.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <map>
#include <set>

namespace vandrel {

struct GuiLayout {
    bool isRow = false;
    bool rowHasWidget = false;
    int widgetCount = 0;
};

class GuiContext {
public:
    // Opens this frame's GUI when it is not open yet.
    static GuiContext& Open();
    static void Close();
    static void Submit(DrawList& list);

    // A sheet of all of Chinese would take tens of megabytes, so it holds only the characters that have been asked for.
    // New ones show from the next frame.
    void NeedGlyphs(std::string_view text);

    // Gives the texture the identity by which Dear ImGui names it in this frame.
    void* Keep(const Ref<Texture>& texture);

    GuiLayout layout;
    std::map<int, Vector2> windowPlaces;

private:
    struct Piece {
        Geometry geometry;
        Ref<Texture> texture;
        Rect clip;
    };

    void Begin();
    void BuildFont();
    void TakePieces();

    bool isOpen = false;
    std::string fontFile;
    std::set<char32_t> characters;
    bool fontIsStale = true;
    Ref<Texture> fontSheet;
    std::map<void*, Ref<Texture>> textures;
    std::vector<Piece> pieces;
};

} // namespace vandrel
