// The immediate GUI, for overlays and inspectors: a component calls these from OnGui, every frame.
// Unlike everywhere else, rectangles here are pixels from the top-left.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <functional>
#include <span>
#include <string>

namespace vandrel {

enum class GuiAlign { TopLeft, MiddleLeft, Center };

struct GuiStyle {
    Color textColor = Color::White();
    GuiAlign align = GuiAlign::MiddleLeft;
    Color background = Color::Clear();
    bool wrap = false;
};

// A side of 0 or less takes what the content needs.
struct GuiSize {
    float width = 0, height = 0;
};

struct GuiWindowStyle {
    bool draggable = true;   // by any part that is not a widget
    Ref<Texture> background; // a translucent dark one when there is none
};

// Widgets stack downwards, in the window that is open or else on the screen, and are told apart by their order.
class Gui {
public:
    using Content = std::function<void()>;

    // Returns where the window is now. An empty title gives no title bar.
    static Rect Window(int id, Rect rect, const std::string& title, const Content& content,
                       const GuiWindowStyle& style = {});

    // Lays its content out side by side.
    static void Row(const Content& content);

    // Fills the rest of the window. With `followEnd` it keeps to the end until the user scrolls away from it.
    static void ScrollArea(const Content& content, bool followEnd = false);
    static void Space(float pixels);

    static void Label(const std::string& text, GuiSize size = {}, const GuiStyle& style = {});

    // These two are placed from the window's corner and take no room in the layout.
    static void LabelAt(Rect rect, const std::string& text, const GuiStyle& style = {});
    static void FillRect(Rect rect, Color color);

    // True when pressed.
    static bool Button(const std::string& text, GuiSize size = {});

    // True when the value was changed.
    static bool Toggle(const std::string& text, bool& value);
    static bool IntField(int& value, float width = 0);
    static bool FloatField(float& value, float width = 0);
    static bool TextField(std::string& value, float width = 0);
    static bool Popup(int& index, std::span<const std::string> options, float width = 0);
};

} // namespace vandrel
