// Clears an effect's trails when it is shown again or moved to another parent, so that it leaves no streak.
#pragma once

#include "engine/particles/TrailRenderer.h"

namespace vandrel {

class EffectRoot : public Component {
public:
    static void Describe(TypeBuilder<EffectRoot>& type);

    void Reset();

    std::vector<Ref<TrailRenderer>> trailRendererList;

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnParentChanged() override { Reset(); }
};

} // namespace vandrel
