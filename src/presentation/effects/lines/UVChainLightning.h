// A lightning bolt between two objects, drawn anew in every frame by pushing midpoints aside.
#pragma once

#include "engine/particles/LineRenderer.h"

namespace vandrel {

class UVChainLightning : public Component {
public:
    static void Describe(TypeBuilder<UVChainLightning>& type);

    float detail = 1;        // the halving ends below this displacement
    float displacement = 15; // of the first midpoint
    Ref<Transform> target, start;
    float yOffset = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vector3 EndAt(const Ref<Transform>& place) const;
    void Collect(Vector3 from, Vector3 to, float reach, int depth);

    Ref<LineRenderer> _lineRender;
    std::vector<Vector3> _linePosList;
};

} // namespace vandrel
