#include "skilleditor/inspectors/InspectorHost.h"

namespace vandrel {

// A row within a row is part of the same line.
void GuiInspectorHost::Row(const std::function<void()>& content)
{
    if (std::exchange(isInRow, true))
        return content();
    Gui::Row([&] { Guarded(content); });
    isInRow = false;
}

// A label takes no more width than its text needs, and one on a line of its own wraps.
void GuiInspectorHost::Label(const std::string& text, GuiSize size)
{
    Gui::Label(text, {.height = isInRow ? size.height : 0}, {.wrap = !isInRow});
}

void GuiInspectorHost::Field(Ref<SceneObject>& object)
{
    std::string path = object ? object->GetTransform()->Path() : "";
    if (Gui::TextField(path, kTextWidth))
        object = path.empty() ? nullptr : SceneObject::Find(path);
}

} // namespace vandrel
