/*
 * Keeps a list of rectangles until Clear; a point is covered when at least one contains it, so an
 * empty list covers nothing.
 */
#include "engine/input/PointerShield.h"

#include "engine/base/Immortal.h"

namespace vandrel {
namespace {

struct ShieldedAreas : std::vector<Rect> {};

} // namespace

void PointerShield::Add(Rect area)
{
    Immortal<ShieldedAreas>().push_back(area);
}

void PointerShield::Clear()
{
    Immortal<ShieldedAreas>().clear();
}

bool PointerShield::Covers(Vector2 screenPoint)
{
    return std::ranges::any_of(Immortal<ShieldedAreas>(), [&](Rect area) { return area.Contains(screenPoint); });
}

} // namespace vandrel
