#include "startup/overlay/LogViewer.h"

#include "engine/base/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr int kWindowId = -1; // away from the numbers that other windows count up from 0
constexpr int kFingersToToggle = 3;
constexpr Key kKeyToToggle{'`'};
constexpr float kShareOfScreen = 0.6f;
constexpr GuiSize kButtonSize{72, 0};
constexpr Color kStackColor{0.7f, 0.7f, 0.7f};

Color ColorOf(LogKind kind)
{
    switch (kind) {
    case LogKind::Info: return Color::White();
    case LogKind::Warning: return {1, 0.85f, 0.3f};
    default: return {1, 0.45f, 0.4f};
    }
}

bool WasToggled()
{
    const bool hasNewFinger = std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
    return Input::WasKeyPressed(kKeyToToggle) || (hasNewFinger && Input::TouchCount() == kFingersToToggle);
}

void DrawParagraph(const std::string& text, Color color)
{
    Gui::Label(text, {}, {.textColor = color, .align = GuiAlign::TopLeft, .wrap = true});
}

} // namespace

void LogViewer::Describe(TypeBuilder<LogViewer>& type)
{
    type.ForBoth().Property("showView", &LogViewer::ShowsView, &LogViewer::SetShowView);
    type.ForScripts()
        .Property("isOpen", &LogViewer::IsOpen)
        .Method("Open", &LogViewer::Open)
        .Method("Close", &LogViewer::Close);
}

void LogViewer::SetShowView(bool show)
{
    showsView = show;
    if (!show)
        Close();
}

std::vector<LogEntry> LogViewer::ListedEntries() const
{
    if (!history)
        return {};
    std::vector<LogEntry> entries = history->Entries();
    std::erase_if(entries, [&](const LogEntry& entry) { return !Lists(entry); });
    return entries;
}

void LogViewer::OnUpdate()
{
    if (WasToggled())
        isOpen ? Close() : Open();
}

void LogViewer::OnGui()
{
    if (!isOpen)
        return;
    const Rect safe = Screen::SafeArea();
    const float height = safe.height * kShareOfScreen;
    const auto content = [&] {
        Gui::Row([&] { DrawToolbar(); });
        Gui::ScrollArea([&] { DrawEntries(); }, /* followEnd = */ true);
    };
    Gui::Window(kWindowId, {safe.x, Screen::Size().y - safe.y - height, safe.width, height}, "Log", content,
                {.draggable = false});
}

void LogViewer::DrawToolbar()
{
    if (Gui::Button("Close", kButtonSize))
        Close();
    if (Gui::Button("Clear", kButtonSize))
        history->Clear();
    Gui::Toggle("Info", listsInfos);
    Gui::Toggle("Warning", listsWarnings);
    Gui::Toggle("Error", listsErrors);
    Gui::Label("  Find");
    Gui::TextField(search);
}

void LogViewer::DrawEntries() const
{
    for (const LogEntry& entry : ListedEntries()) {
        DrawParagraph(entry.message, ColorOf(entry.kind));
        if (!entry.stack.empty())
            DrawParagraph(entry.stack, kStackColor);
    }
}

bool LogViewer::Lists(const LogEntry& entry) const
{
    const bool listsKind = entry.kind == LogKind::Info      ? listsInfos
                           : entry.kind == LogKind::Warning ? listsWarnings
                                                            : listsErrors;
    return listsKind && (search.empty() || Contains(ToLower(entry.message), ToLower(search)));
}

} // namespace vandrel
