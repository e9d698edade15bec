// Lets the pointer hit the graphics of the canvas on its object. A nested canvas needs one of its own.
#pragma once

#include "engine/events/Raycaster.h"

namespace vandrel {

class GraphicRaycaster : public Raycaster {
public:
    static void Describe(TypeBuilder<GraphicRaycaster>& type);

private:
    void CollectHits(Vector2 screenPoint, std::vector<RaycastHit>& hits) const override;
};

} // namespace vandrel
