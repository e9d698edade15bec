/*
 * Keeps the list of enabled controllers that Layout::Update goes through, and records the sizes
 * against which NeedsLayout later compares.
 */
#include "engine/layout/LayoutController.h"

#include "engine/base/Immortal.h"

namespace vandrel {
namespace {

struct EnabledControllers : std::vector<Ref<LayoutController>> {};

} // namespace

const std::vector<Ref<LayoutController>>& LayoutController::Enabled()
{
    return Immortal<EnabledControllers>();
}

void LayoutController::MarkClean()
{
    isDirty = false;
    watched = Watch();
}

void LayoutController::OnEnable()
{
    // The list is in order of enabling, not of depth; RunPass sorts the roots itself.
    Immortal<EnabledControllers>().push_back(this);
    LayoutComponent::OnEnable();
}

void LayoutController::OnDisable()
{
    std::erase(Immortal<EnabledControllers>(), this);
    LayoutComponent::OnDisable();
}

} // namespace vandrel
