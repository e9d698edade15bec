/*
 * Finds what lies under a screen point, through one raycaster or all enabled ones, and sorts it
 * front to back. Derived classes add their hits in CollectHits; the enabled raycasters stand in a
 * shared list. Hits are merged before sorting, so those of different raycasters are ranked against
 * each other.
 */
#include "engine/events/Raycaster.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

struct EnabledRaycasters : std::vector<Ref<Raycaster>> {};

// The sibling indices from the root down: index 2 under a root with index 0 gives {0, 2}.
std::vector<int> PlaceInHierarchy(const Transform& transform)
{
    std::vector<int> place;
    for (const Transform* step = &transform; step; step = step->Parent().Get())
        place.push_back(step->SiblingIndex());
    std::ranges::reverse(place);
    return place;
}

bool IsInFront(const RaycastHit& a, const RaycastHit& b)
{
    const auto layer = [](const RaycastHit& hit) {
        // The greater tuple is in front, so the canvas depth is negated to let the nearer one win.
        // A hit without a camera goes ahead of any finite camera depth.
        return std::tuple(hit.camera ? hit.camera->depth : INFINITY, hit.sortingOrder, -hit.depth);
    };
    if (layer(a) != layer(b))
        return layer(a) > layer(b);
    // Swapped on purpose: what comes later in the hierarchy is in front.
    return ComesBefore(*b.sceneObject->GetTransform(), *a.sceneObject->GetTransform());
}

} // namespace

bool ComesBefore(const Transform& a, const Transform& b)
{
    // Vectors compare element by element and a prefix is the smaller, so a parent {0} comes before
    // its child {0, 2}, and that before {1}.
    return PlaceInHierarchy(a) < PlaceInHierarchy(b);
}

void RaycastHit::Describe(TypeBuilder<RaycastHit>& type)
{
    type.ForScripts()
        .Field("sceneObject", &RaycastHit::sceneObject)
        .Field("camera", &RaycastHit::camera)
        .Field("sortingOrder", &RaycastHit::sortingOrder);
}

void Raycaster::Describe(TypeBuilder<Raycaster>& type)
{
    type.ForScripts().Method("Raycast", &Raycaster::Raycast);
}

std::vector<RaycastHit> Raycaster::Raycast(Vector2 screenPoint) const
{
    std::vector<RaycastHit> hits;
    CollectHits(screenPoint, hits);
    std::ranges::stable_sort(hits, IsInFront);
    return hits;
}

std::vector<RaycastHit> Raycaster::RaycastAll(Vector2 screenPoint)
{
    std::vector<RaycastHit> hits;
    for (const Ref<Raycaster>& raycaster : Immortal<EnabledRaycasters>())
        raycaster->CollectHits(screenPoint, hits);
    std::ranges::stable_sort(hits, IsInFront);
    return hits;
}

void Raycaster::OnEnable()
{
    Immortal<EnabledRaycasters>().push_back(this);
}

void Raycaster::OnDisable()
{
    std::erase(Immortal<EnabledRaycasters>(), this);
}

} // namespace vandrel
