// Puts the materials of its object's renderer into a fixed render queue.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel {

class NxRendererQueue : public Component {
public:
    static void Describe(TypeBuilder<NxRendererQueue>& type);

    int renderQueue = 0;

private:
    void OnStart() override;
};

} // namespace vandrel
