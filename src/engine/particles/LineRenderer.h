// Draws a band through the points that it is given.
#pragma once

#include "engine/particles/RibbonRenderer.h"

namespace vandrel {

class LineRenderer : public RibbonRenderer {
public:
    static constexpr int kMostPositions = 100'000;

    static void Describe(TypeBuilder<LineRenderer>& type);

    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

    // These throw for a count or an index out of range.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const { return positions[CheckIndex(index, positions.size())]; }
    void SetPosition(int index, Vector3 point) { positions[CheckIndex(index, positions.size())] = point; }

    bool useWorldSpace = true;

private:
    Matrix4 PositionsToWorld() const override;
};

} // namespace vandrel
