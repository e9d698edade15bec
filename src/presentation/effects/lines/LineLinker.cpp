/*
 * Reads the targets' positions each frame and passes them to the line renderer, in the order in
 * which the targets were added.
 */
#include "presentation/effects/lines/LineLinker.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void LineLinker::Describe(TypeBuilder<LineLinker>& type)
{
    type.ForBoth().Field("targets", &LineLinker::targets);
    type.ForScripts().Method("AddTarget", &LineLinker::AddTarget).Method("Clear", &LineLinker::Clear);
}

void LineLinker::AddTarget(const Ref<Transform>& target)
{
    targets.push_back(target);
    Link();
}

void LineLinker::Clear()
{
    targets.clear();
    if (_line)
        _line->SetPositionCount(0);
}

void LineLinker::OnCreate()
{
    _line = GetComponent<LineRenderer>();
    if (_line)
        _line->SetPositionCount(0);
}

void LineLinker::Link()
{
    // Clearing keeps the vector's memory, so a steady number of targets needs no allocation per
    // frame.
    points.clear();
    for (const Ref<Transform>& target : targets)
        if (target)
            points.push_back(target->Position());
    // Fewer than two points make no line, and the renderer then keeps its last positions.
    if (_line && points.size() >= 2)
        _line->SetPositions(points);
}

} // namespace vandrel
