/*
 * Runs the clock that the effect scripts share. The timer does not exist until InitAnimationTimer
 * is called, so pausing, resuming or moving an animation before that has no effect on time.
 */
#include "presentation/effects/animators/NcEffectAniBehaviour.h"

namespace vandrel {

std::string NcEffectAniBehaviour::ColorNameOf(const Material& material)
{
    // The order decides: a material with both _Color and _TintColor gives _Color.
    for (const char* name : {"_Color", "_TintColor", "_EmisColor", "_MainColor"})
        if (material.HasProperty(name))
            return name;
    return {};
}

void NcEffectAniBehaviour::InitAnimationTimer()
{
    if (!m_Timer)
        m_Timer.emplace();
    m_isEndAnimation = false;
    m_Timer->Start();
}

void NcEffectAniBehaviour::ResetAnimation()
{
    ResetMaterial();
    m_isEndAnimation = false;
    m_isStartAnimation = true;
    // Virtual, so a subclass that keeps its own timing can clear it here too.
    MoveAnimation(0);
}

void NcEffectAniBehaviour::PauseAnimation()
{
    if (m_Timer)
        m_Timer->Pause();
}

void NcEffectAniBehaviour::ResumeAnimation()
{
    if (m_Timer)
        m_Timer->Resume();
}

void NcEffectAniBehaviour::MoveAnimation(float fElapsedTime)
{
    if (m_Timer)
        m_Timer->Reset(fElapsedTime);
}

void NcEffectAniBehaviour::InitMaterial(const Ref<Renderer>& render)
{
    m_render = render;
    if (render && !m_material)
        m_material = render->OwnMaterial();
}

} // namespace vandrel
