// Scrolls the main texture of its renderer's material, after a delay. Without a texture it switches itself off.
#pragma once

#include "presentation/effects/animators/NcEffectAniBehaviour.h"

namespace vandrel {

class NcUvAnimation : public NcEffectAniBehaviour {
public:
    static void Describe(TypeBuilder<NcUvAnimation>& type);

    void UpdateAnimation(float fElapsedTime) override;
    void ResetAnimation() override;
    void OnUpdateEffectSpeed(float rate, bool isRunning) override;
    void OnUpdateToolData() override { m_OriginalOffset = {m_fOffsetX, m_fOffsetY}; }

    // Does nothing: the tiling is as the template sets it.
    void SetFixedTileSize(bool /*fixed*/) {}

    float m_fScrollSpeedX = 1, m_fScrollSpeedY = 0;
    float m_fTilingX = 1, m_fTilingY = 1;
    float m_fOffsetX = 0, m_fOffsetY = 0;
    float delay = 0;

private:
    void OnCreate() override { OnUpdateToolData(); }
    void OnEnable() override;
    void OnUpdate() override;
    void StartWhenDue();

    float m_delay = 0; // what is left of it
    bool m_canUpdate = false;
    Vector2 m_OriginalOffset;
};

} // namespace vandrel
