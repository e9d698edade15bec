/*
 * Lets files and scripts set the points of a line, and picks the space that they are in. The
 * ribbon base does the measuring and drawing, and sees that choice through PositionsToWorld.
 */
#include "engine/particles/LineRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.ForBoth()
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Property("positions", &LineRenderer::Positions, &LineRenderer::SetPositions);
    type.ForScripts()
        .Property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount)
        .Method("GetPosition", &LineRenderer::GetPosition)
        .Method("SetPosition", &LineRenderer::SetPosition);
}

void LineRenderer::SetPositionCount(int count)
{
    // Checked before the resize, where a negative count would turn into a huge unsigned size.
    if (count < 0 || count > kMostPositions)
        throw Error("a line has 0 to {} points, not {}", kMostPositions, count);
    positions.resize(count);
}

Matrix4 LineRenderer::PositionsToWorld() const
{
    return useWorldSpace ? Matrix4(1) : GetTransform()->LocalToWorld();
}

} // namespace vandrel
