// The base of the effect scripts that play on the effect clock. Each is reset when it is disabled.
#pragma once

#include "engine/render/Renderer.h"
#include "presentation/effects/animators/NcEffectBehaviour.h"

namespace vandrel {

class NcEffectAniBehaviour : public NcEffectBehaviour {
public:
    // The first of the usual colour properties that the material declares; empty when it has none of them.
    static std::string ColorNameOf(const Material& material);

    bool IsStartAnimation() const { return m_Timer && m_Timer->IsEnable(); }
    bool IsEndAnimation() const { return m_isEndAnimation; }
    void InitAnimationTimer();
    void OnEndAnimation() { m_isEndAnimation = true; }

    void OnResetReplayStage(bool /*bClearOldParticle*/) override { ResetAnimation(); }
    virtual void ResetAnimation();
    virtual void PauseAnimation();
    virtual void ResumeAnimation();

    // The first sets the clock; the second shows the state at that time and leaves the clock alone.
    virtual void MoveAnimation(float fElapsedTime);
    virtual void UpdateAnimation(float /*fElapsedTime*/) {}

    // Takes the renderer's own copy of its material, the first time.
    virtual void InitMaterial(const Ref<Renderer>& render);
    virtual void ResetMaterial() {}

protected:
    std::optional<NcTimerTool> m_Timer;
    bool m_isEndAnimation = false;
    bool m_isStartAnimation = false;
    Ref<Material> m_material;
    Ref<Renderer> m_render;
};

} // namespace vandrel
