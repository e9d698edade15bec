/*
 * Draws the engine's immediate-mode widgets with Dear ImGui, within the layout that the open
 * GuiContext holds. A laid-out widget first makes a Widget, which asks for its glyphs, takes its
 * place in the row or column and pushes an identity, popped when the call ends. Containers run
 * their content through DrawContent, which gives it a fresh layout and then restores the outer
 * one. LabelAt and FillRect stand outside the layout and draw straight at a place in the window.
 */
#include "engine/gui/Gui.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/gui/GuiContext.h"

#include <imgui.h>

#include <utility>

namespace vandrel {

namespace {

constexpr float kDefaultFieldWidth = 120;

ImVec2 ToImGui(Vector2 vector)
{
    return {vector.x, vector.y};
}

Vector2 FromImGui(ImVec2 vector)
{
    return {vector.x, vector.y};
}

ImU32 ToImGui(Color color)
{
    const Color32 bytes = ToColor32(color);
    return IM_COL32(bytes.r, bytes.g, bytes.b, bytes.a);
}

// Takes the next place in the layout and the next identity, for as long as one widget is being drawn.
class Widget {
public:
    explicit Widget(std::string_view text = {})
    {
        GuiContext& context = GuiContext::Open();
        context.NeedGlyphs(text);
        // The exchange runs only in a row: the first widget sets the flag and begins the line, and
        // the later ones join it.
        if (context.layout.isRow && std::exchange(context.layout.rowHasWidget, true))
            ImGui::SameLine();
        // The identity is the widget's number within its container. When one is added or left out,
        // those after it change identity, and ImGui's state for them, such as the focus, no longer
        // follows them.
        ImGui::PushID(context.layout.widgetCount++);
    }

    Widget(const Widget&) = delete;
    ~Widget() { ImGui::PopID(); }
};

class Field : Widget {
public:
    explicit Field(float width, std::string_view text = {}) : Widget(text)
    {
        ImGui::SetNextItemWidth(width > 0 ? width : kDefaultFieldWidth);
    }
};

// What the content throws is logged here, because its container must be closed either way.
void DrawContent(const Gui::Content& content, GuiLayout layout)
{
    GuiContext& context = GuiContext::Open();
    // The content counts its widgets from 0 again, while the container's own count and row flag go
    // on afterwards where they stopped.
    const GuiLayout outer = std::exchange(context.layout, layout);
    Guarded(content);
    context.layout = outer;
}

Vector2 MeasureText(const std::string& text, float wrapWidth)
{
    return FromImGui(ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrapWidth));
}

void DrawText(Rect box, const std::string& text, const GuiStyle& style)
{
    ImDrawList& canvas = *ImGui::GetWindowDrawList();
    canvas.AddRectFilled(ToImGui(box.Min()), ToImGui(box.Max()), ToImGui(style.background));

    // ImGui takes 0 as no wrapping.
    const float wrapWidth = style.wrap ? box.width : 0;
    float y = box.y;
    // Every alignment but TopLeft centres the text vertically: text 16 high in a box of 40 starts
    // 12 down.
    if (style.align != GuiAlign::TopLeft)
        y += (box.height - MeasureText(text, wrapWidth).y) / 2;
    // Line by line, so that each is centred by its own width. An empty line still measures one
    // line high and keeps its gap.
    for (const std::string& line : Split(text, '\n')) {
        const Vector2 size = MeasureText(line, wrapWidth);
        const float x = box.x + (style.align == GuiAlign::Center ? (box.width - size.x) / 2 : 0);
        // A null font and a size of 0 stand for the current font and size.
        canvas.AddText(nullptr, 0, {x, y}, ToImGui(style.textColor), line.c_str(), nullptr, wrapWidth);
        y += size.y;
    }
}

// Counts from the window's top-left corner, title bar included, and does not move with scrolling.
Rect InWindow(Rect rect)
{
    const ImVec2 corner = ImGui::GetWindowPos();
    return {corner.x + rect.x, corner.y + rect.y, rect.width, rect.height};
}

void DrawWindowBackground(const Ref<Texture>& texture)
{
    const Vector2 corner = FromImGui(ImGui::GetWindowPos());
    const ImVec2 min = ToImGui(corner), max = ToImGui(corner + FromImGui(ImGui::GetWindowSize()));
    ImDrawList& canvas = *ImGui::GetWindowDrawList();
    // ImGui clips to the content area by now; the wider clip lets the image reach the window's
    // edges.
    canvas.PushClipRect(min, max);
    // The v coordinates run from 1 to 0 because textures hold the bottom row first, while ImGui's
    // y grows downwards.
    canvas.AddImage(GuiContext::Open().Keep(texture), min, max, {0, 1}, {1, 0});
    canvas.PopClipRect();
}

// ImGui calls this when the edited text needs another length. Resizing can move the string's
// memory, so the new address must be handed back.
int GrowText(ImGuiInputTextCallbackData* data)
{
    auto& text = *static_cast<std::string*>(data->UserData);
    text.resize(data->BufTextLen);
    data->Buf = text.data();
    return 0;
}

} // namespace

// Returns where the window is now, and the caller should pass that in next time. If a window at
// 10,10 is dragged to 50,10 and the caller passes 10,10 again, this differs from the remembered
// place and the window jumps back.
Rect Gui::Window(int id, Rect rect, const std::string& title, const Content& content, const GuiWindowStyle& style)
{
    GuiContext& context = GuiContext::Open();
    context.NeedGlyphs(title);

    ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
    flags |= title.empty() ? ImGuiWindowFlags_NoTitleBar : 0;
    flags |= style.draggable ? 0 : ImGuiWindowFlags_NoMove;
    flags |= style.background ? ImGuiWindowFlags_NoBackground : 0;

    // A drag has already moved the window when the frame opens; only a place that the caller changed overrides it.
    const auto last = context.windowPlaces.find(id);
    if (last == context.windowPlaces.end() || last->second != rect.Min())
        ImGui::SetNextWindowPos(ToImGui(rect.Min()));
    ImGui::SetNextWindowSize(ToImGui(rect.Size()));

    // ImGui takes the identity from ### onwards only, so the title can change and the window stays
    // the same one.
    if (ImGui::Begin(fmt::format("{}###{}", title, id).c_str(), nullptr, flags)) {
        if (style.background)
            DrawWindowBackground(style.background);
        DrawContent(content, {});
    }
    // Read before End, while this is still the current window, and also when Begin returned false,
    // as End is due in both cases.
    const Vector2 place = context.windowPlaces[id] = FromImGui(ImGui::GetWindowPos());
    ImGui::End();
    return {place.x, place.y, rect.width, rect.height};
}

void Gui::Row(const Content& content)
{
    const Widget widget;
    // The group makes the whole row one item, so that a widget beside or below it is placed by the
    // row's full size.
    ImGui::BeginGroup();
    DrawContent(content, {.isRow = true});
    ImGui::EndGroup();
}

void Gui::ScrollArea(const Content& content, bool followEnd)
{
    const Widget widget;
    if (ImGui::BeginChild("")) {
        DrawContent(content, {});
        // Follows only if the view is already at the end, so someone who has scrolled up is left
        // there. The maximum still comes from the previous frame's content, so lines added in this
        // frame do not break the following.
        if (followEnd && ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
            ImGui::SetScrollHereY(1);
    }
    ImGui::EndChild();
}

void Gui::Space(float pixels)
{
    const Widget widget;
    // The gap runs along the layout: sideways in a row, downwards in a column.
    ImGui::Dummy(GuiContext::Open().layout.isRow ? ImVec2(pixels, 0) : ImVec2(0, pixels));
}

void Gui::Label(const std::string& text, GuiSize size, const GuiStyle& style)
{
    const Widget widget(text);
    // Wrapping needs a width, so without one the label takes what is left of the line.
    if (style.wrap && size.width <= 0)
        size.width = ImGui::GetContentRegionAvail().x;

    const Vector2 needed = MeasureText(text, style.wrap ? size.width : 0);
    // In a row a label is at least as high as a button, so that text which is centred vertically
    // lines up with its neighbours.
    const float leastHeight = GuiContext::Open().layout.isRow ? ImGui::GetFrameHeight() : 0;
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const Rect box{corner.x, corner.y, size.width > 0 ? size.width : needed.x,
                   size.height > 0 ? size.height : std::max(needed.y, leastHeight)};
    // Reserves the place even when the label is scrolled out of sight; the visibility test refers
    // to this item, so it must follow directly.
    ImGui::Dummy(ToImGui(box.Size()));
    if (ImGui::IsItemVisible())
        DrawText(box, text, style);
}

void Gui::LabelAt(Rect rect, const std::string& text, const GuiStyle& style)
{
    GuiContext::Open().NeedGlyphs(text);
    DrawText(InWindow(rect), text, style);
}

void Gui::FillRect(Rect rect, Color color)
{
    LabelAt(rect, "", {.background = color});
}

bool Gui::Button(const std::string& text, GuiSize size)
{
    const Widget widget(text);
    // ImGui reads 0 as fitting the text, but a negative size as reaching up to the far edge, which
    // the clamp prevents.
    return ImGui::Button(text.c_str(), {std::max(size.width, 0.f), std::max(size.height, 0.f)});
}

bool Gui::Toggle(const std::string& text, bool& value)
{
    const Widget widget(text);
    return ImGui::Checkbox(text.c_str(), &value);
}

bool Gui::IntField(int& value, float width)
{
    const Field field(width);
    return ImGui::InputScalar("", ImGuiDataType_S32, &value);
}

bool Gui::FloatField(float& value, float width)
{
    const Field field(width);
    return ImGui::InputScalar("", ImGuiDataType_Float, &value, nullptr, nullptr, "%g");
}

bool Gui::TextField(std::string& value, float width)
{
    const Field field(width, value);
    // Edits the string's own memory. The size counts the closing zero, hence the 1: a capacity of
    // 15 offers 16 bytes. Beyond that, GrowText makes room.
    return ImGui::InputText("", value.data(), value.capacity() + 1, ImGuiInputTextFlags_CallbackResize, GrowText,
                            &value);
}

bool Gui::Popup(int& index, std::span<const std::string> options, float width)
{
    const Field field(width, Join(options, ""));
    const int before = index;
    const int count = static_cast<int>(options.size());
    // An index outside the options is accepted: no option is marked, and the index stays until one
    // is chosen.
    if (!ImGui::BeginCombo("", before >= 0 && before < count ? options[before].c_str() : ""))
        return false;

    for (int option = 0; option < count; ++option) {
        // The number after ## is not shown and keeps two options with the same text apart.
        if (ImGui::Selectable(fmt::format("{}##{}", options[option], option).c_str(), option == before))
            index = option;
    }
    ImGui::EndCombo();
    // Choosing the current option again does not count as a change.
    return index != before;
}

} // namespace vandrel
