// Scrolls the main texture of one of its renderer's materials.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vandrel {

class SM_UVScroller : public Component {
public:
    static void Describe(TypeBuilder<SM_UVScroller>& type);

    float speedX = 0, speedY = 0;
    int targetMaterialSlot = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Material> m_material;
    float timeWentX = 0, timeWentY = 0;
};

} // namespace vandrel
