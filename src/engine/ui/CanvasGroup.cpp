/*
 * Settles a flag for a transform by climbing from it to the root, past objects without an enabled
 * group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.ForBoth()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool CanvasGroup::AllAllow(Ref<Transform> transform, bool CanvasGroup::*flag)
{
    for (; transform; transform = transform->Parent()) {
        const Ref<CanvasGroup> group = transform->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled())
            continue;
        // The first enabled group that forbids, or that ignores its parents, has the last word;
        // reaching the root means yes.
        if (!(*group.*flag) || group->ignoreParentGroups)
            return *group.*flag;
    }
    return true;
}

} // namespace vandrel
