/*
 * Takes poses from transforms, combines them and writes them back, in local or world terms.
 */
#include "presentation/effects/tools/NcTransformTool.h"

namespace vandrel {

NcTransformTool NcTransformTool::OfLocal(const Transform& transform)
{
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

NcTransformTool NcTransformTool::OfWorld(const Transform& transform)
{
    return {transform.Position(), transform.Rotation(), transform.WorldScale()};
}

void NcTransformTool::CopyToLocal(Transform& transform) const
{
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

void NcTransformTool::CopyToWorld(Transform& transform) const
{
    // The world scale cannot be set directly here, so it is divided by the parent's: a wanted 6
    // below a parent of 3 becomes a local 2.
    const Vector3 inherited = transform.Parent() ? transform.Parent()->WorldScale() : Vector3(1);
    Vector3 localScale = transform.LocalScale();
    for (int axis = 0; axis < localScale.length(); ++axis)
        if (inherited[axis] != 0)
            localScale[axis] = scale[axis] / inherited[axis];

    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(localScale);
}

void NcTransformTool::Add(const NcTransformTool& other)
{
    position += other.position;
    // The other rotation goes on the right, so the order of additions matters. The position above
    // is added as it is, without being turned or scaled by this pose.
    rotation *= other.rotation;
    scale *= other.scale;
}

} // namespace vandrel
