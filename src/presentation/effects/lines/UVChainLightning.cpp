/*
 * Draws a jagged line by halving the stretch between two places again and again and pushing the
 * midpoints aside at random. An update clears the point list, lets the recursion fill it in order
 * from start to target, and then adds the target itself. The finished list goes to the line
 * renderer looked up on creation.
 */
#include "presentation/effects/lines/UVChainLightning.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

constexpr int kMostHalvings = 12;

} // namespace

void UVChainLightning::Describe(TypeBuilder<UVChainLightning>& type)
{
    type.ForFiles()
        .Field("detail", &UVChainLightning::detail)
        .Field("displacement", &UVChainLightning::displacement)
        .Field("target", &UVChainLightning::target)
        .Field("start", &UVChainLightning::start)
        .Field("yOffset", &UVChainLightning::yOffset);
}

void UVChainLightning::OnCreate()
{
    _lineRender = GetComponent<LineRenderer>();
}

void UVChainLightning::OnUpdate()
{
    // At a time scale of 0 the last bolt stays as it was.
    if (!_lineRender || Time::Scale() == 0)
        return;
    _linePosList.clear();
    Collect(EndAt(start), EndAt(target), displacement, 0);
    _linePosList.push_back(EndAt(target));
    _lineRender->SetPositions(_linePosList);
}

Vector3 UVChainLightning::EndAt(const Ref<Transform>& place) const
{
    return place ? place->Position() + kUp * yOffset : Vector3();
}

void UVChainLightning::Collect(Vector3 from, Vector3 to, float reach, int depth)
{
    // Adds just the near end of a stretch, so joints are not doubled and the caller has to add the
    // far end. With a displacement of 15 and a detail of 1, the reach is 0.9375 after four
    // halvings, which gives 16 points. The depth limit ends the recursion when detail is 0, at
    // 4096 points.
    if (reach < detail || depth == kMostHalvings)
        return _linePosList.push_back(from);
    const Vector3 middle = (from + to) / 2.f + Random::InsideBox(Vector3(reach / 2));
    Collect(from, middle, reach / 2, depth + 1);
    Collect(middle, to, reach / 2, depth + 1);
}

} // namespace vandrel
