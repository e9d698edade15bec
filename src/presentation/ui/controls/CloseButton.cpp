/*
 * Passes a script's function on to the MyButton of the close button's own object, and lets scripts
 * reach a panel's closeButton.
 */
#include "presentation/ui/controls/CloseButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/controls/MyButton.h"

namespace vandrel {

void CloseButton::Describe(TypeBuilder<CloseButton>& type)
{
    type.ForScripts().Method("UpdateClick", &CloseButton::UpdateClick);
}

void CloseButton::UpdateClick(ScriptFunction function)
{
    // AddClick replaces, so a function from an earlier UpdateClick no longer runs.
    MyButton::Get(GetSceneObject())->AddClick(std::move(function));
}

void UIPanel::Describe(TypeBuilder<UIPanel>& type)
{
    type.ForBoth().Field("closeButton", &UIPanel::closeButton);
}

} // namespace vandrel
