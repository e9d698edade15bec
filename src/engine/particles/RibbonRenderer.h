// The base of lines and trails: a band through some points that turns its face to the camera.
#pragma once

#include "engine/render/Renderer.h"

namespace vandrel {

class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    RibbonRenderer();

    const std::vector<Vector3>& Positions() const { return positions; }
    int PositionCount() const { return static_cast<int>(positions.size()); }
    Bounds WorldBounds() const override;

    float startWidth = 1, endWidth = 1; // in world units
    Color startColor = Color::White(), endColor = Color::White();
    Vector2 textureScale{1}; // how often the texture repeats along the band and across it

protected:
    virtual Matrix4 PositionsToWorld() const { return Matrix4(1); }

    std::vector<Vector3> positions; // from the start to the end

private:
    void Submit(DrawList& list, DrawItem item) override;
    void AddRib(Vector3 centre, Vector3 across, float share);

    Geometry band;
};

} // namespace vandrel
