/*
 * Runs one Dear ImGui frame for each engine frame that uses the GUI. The first Open of a frame
 * feeds input, starts the ImGui frame and begins a window as large as the screen; Close ends it,
 * renders, and copies the result into `pieces`, which Submit offers to the renderer. Pieces and
 * shielded areas stay as they are until the next Close. Dear ImGui measures y from the top and the
 * engine from the bottom, so positions are flipped on their way in and out.
 */
#include "engine/gui/GuiContext.h"

#include "engine/assets/Resources.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerShield.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <climits>

namespace vandrel {

namespace {

constexpr float kFontPixels = 16;
constexpr float kShortestFrame = 0.0001f;
constexpr float kWindowOpacity = 0.75f;
constexpr const char* kScreenWindow = "##screen";
constexpr char32_t kLastAscii = '~';

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

void StartImGui()
{
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Lets one draw list hold more vertices than a 16-bit index can reach; GeometryOf adds the
    // offset that comes with it.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Maps to the engine's own key codes, so FeedInput fills KeysDown by those same codes.
    for (const auto& [imGuiKey, key] : kKeys)
        io.KeyMap[imGuiKey] = static_cast<int>(key);
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = kWindowOpacity;
}

void FeedInput(ImGuiIO& io)
{
    const Vector2 pointer = Input::PointerPosition();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // Dear ImGui demands a delta above zero, so a frame that took no time is given the shortest
    // one.
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
    // On a screen 600 high, a pointer 10 above the bottom becomes y = 590.
    io.MousePos = {pointer.x, io.DisplaySize.y - pointer.y};
    io.MouseDown[0] = Input::IsButtonHeld();
    io.MouseWheel = Input::Wheel().y;
    io.KeyCtrl = Input::IsKeyHeld(Key::Control);
    io.KeyShift = Input::IsKeyHeld(Key::Shift);
    for (const auto& [imGuiKey, key] : kKeys)
        io.KeysDown[io.KeyMap[imGuiKey]] = Input::IsKeyHeld(key);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

// Holds the widgets that are drawn outside every window.
void BeginScreenWindow()
{
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // Staying behind matters because this window spans the screen: raised by a click, it would
    // cover the others.
    ImGui::Begin(kScreenWindow, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
}

// Open popups count as windows.
void ShieldWindows()
{
    const ImGuiWindow* const screen = ImGui::FindWindowByName(kScreenWindow);
    const float height = ImGui::GetIO().DisplaySize.y;
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        // The screen window is left out, or the game would get no pointer events at all while the
        // GUI is open. Child windows are skipped in favour of their root.
        if (window->Active && !window->Hidden && window->RootWindow == window && window != screen)
            PointerShield::Add(
                {window->Pos.x, height - window->Pos.y - window->Size.y, window->Size.x, window->Size.y});
    }
}

// Dear ImGui's y runs down the screen.
Geometry GeometryOf(const ImDrawList& drawn, const ImDrawCmd& command, float screenHeight)
{
    Geometry geometry;
    // Spreads the indexed vertices out, one for each index, so the new indices simply count up
    // from 0. A vertex that several triangles share is repeated.
    for (uint32_t i = 0; i < command.ElemCount; ++i) {
        const ImDrawVert& vertex = drawn.VtxBuffer[command.VtxOffset + drawn.IdxBuffer[command.IdxOffset + i]];
        geometry.indices.push_back(i);
        geometry.vertices.push_back({.position = {vertex.pos.x, screenHeight - vertex.pos.y, 0},
                                     .color = std::bit_cast<Color32>(vertex.col),
                                     .uv0 = {vertex.uv.x, vertex.uv.y}});
    }
    return geometry;
}

} // namespace

GuiContext& GuiContext::Open()
{
    GuiContext& context = Immortal<GuiContext>();
    if (!context.isOpen)
        context.Begin();
    return context;
}

void GuiContext::Close()
{
    // Clearing comes before the test of `isOpen`, so a frame in which nobody used the GUI also
    // wipes what the last one left on the screen and in the shield.
    GuiContext& context = Immortal<GuiContext>();
    context.pieces.clear();
    PointerShield::Clear();
    if (!std::exchange(context.isOpen, false))
        return;
    ImGui::End();
    ImGui::Render();
    context.TakePieces();
    ShieldWindows();
}

void GuiContext::Submit(DrawList& list)
{
    if (list.GetCamera())
        return;
    // The list gets the address of each piece's geometry, so `pieces` must not change while that
    // list is in use.
    for (const Piece& piece : Immortal<GuiContext>().pieces) {
        list.Add({.geometry = &piece.geometry,
                  .material = Material::Shared("Sprites/Default").Get(),
                  .texture = piece.texture.Get(),
                  .sortingOrder = INT_MAX,
                  .clip = piece.clip});
    }
}

void GuiContext::NeedGlyphs(std::string_view text)
{
    while (!text.empty()) {
        const char32_t character = TakeCodePoint(text);
        // ASCII is in the font's fixed range already. Only a character not seen before makes the
        // font stale, so repeated text costs no rebuild.
        if (character > kLastAscii && character <= IM_UNICODE_CODEPOINT_MAX)
            fontIsStale |= characters.insert(character).second;
    }
}

void* GuiContext::Keep(const Ref<Texture>& texture)
{
    // The map holds the texture until the next Begin, and TakePieces finds it there by this same
    // pointer.
    textures[texture.Get()] = texture;
    return texture.Get();
}

void GuiContext::Begin()
{
    if (!ImGui::GetCurrentContext()) {
        StartImGui();
        // If reading fails, `fontFile` stays empty and BuildFont does without it.
        Guarded([&] { fontFile = Resources::Source().Read("Fonts/Default.ttc"); });
    }
    // Has to happen before NewFrame, which needs a finished atlas and locks it for the frame.
    if (std::exchange(fontIsStale, false))
        BuildFont();

    // Pieces of the last frame keep their own references, so they survive this. The font sheet is
    // registered anew each time, as a rebuild replaces the texture.
    textures.clear();
    ImGui::GetIO().Fonts->SetTexID(Keep(fontSheet));
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    BeginScreenWindow();
    layout = {};
    isOpen = true;
}

void GuiContext::BuildFont()
{
    // Pairs of first and last character, ended by 0. With U+4E2D asked for, the list is 0x20,
    // 0x7E, 0x4E2D, 0x4E2D, 0. Dear ImGui keeps only a pointer to it, so it must live until the
    // atlas is built below.
    std::vector<ImWchar> ranges{' ', kLastAscii};
    for (const char32_t character : characters)
        ranges.insert(ranges.end(), 2, static_cast<ImWchar>(character));
    ranges.push_back(0);

    // Without the font file, Dear ImGui falls back on a small Latin font of its own.
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    ImFontConfig config;
    // The bytes belong to `fontFile`, which later rebuilds read again; the atlas must not free
    // them.
    config.FontDataOwnedByAtlas = false;
    if (!fontFile.empty())
        atlas.AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), kFontPixels, &config,
                                   ranges.data());

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    // This call is what builds the atlas.
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    fontSheet = MakeRef<Texture>(width, height, PixelFormat::Alpha);
    // One copy for the whole sheet, which relies on the texture's rows lying one after another
    // without gaps.
    std::copy_n(coverage, width * height, fontSheet->Edit().Row(0));
    atlas.ClearInputData();
}

void GuiContext::TakePieces()
{
    const ImDrawData& data = *ImGui::GetDrawData();
    const float height = data.DisplaySize.y;
    for (const ImDrawList* drawn : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : drawn->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // The clip holds left, top, right and bottom. On a screen 600 high, top 100 and bottom
            // 300 become 300 to 500 from below. A texture id that was not kept in this frame gives
            // an empty reference.
            pieces.push_back({GeometryOf(*drawn, command, height), textures[command.TextureId],
                              Rect::Between({clip.x, height - clip.w}, {clip.z, height - clip.y})});
        }
    }
}

} // namespace vandrel
