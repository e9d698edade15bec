/*
 * Scrolls the main texture of the object's renderer at a steady speed. OnEnable sets the tiling
 * and the delay, and once that has run out StartWhenDue starts the clock from which OnUpdate works
 * out the offset.
 */
#include "presentation/effects/animators/NcUvAnimation.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void NcUvAnimation::Describe(TypeBuilder<NcUvAnimation>& type)
{
    type.ForFiles()
        .Field("m_fScrollSpeedX", &NcUvAnimation::m_fScrollSpeedX)
        .Field("m_fScrollSpeedY", &NcUvAnimation::m_fScrollSpeedY)
        .Field("m_fTilingX", &NcUvAnimation::m_fTilingX)
        .Field("m_fTilingY", &NcUvAnimation::m_fTilingY)
        .Field("m_fOffsetX", &NcUvAnimation::m_fOffsetX)
        .Field("m_fOffsetY", &NcUvAnimation::m_fOffsetY)
        .Field("delay", &NcUvAnimation::delay);
}

void NcUvAnimation::UpdateAnimation(float fElapsedTime)
{
    const Vector2 speed(m_fScrollSpeedX, m_fScrollSpeedY);
    // Worked out from the whole elapsed time, not added up by frame: a speed of 0.5 after 3
    // seconds gives the original offset plus 1.5.
    if (m_material)
        m_material->SetTextureOffset(Material::kMainTexture, m_OriginalOffset + speed * fElapsedTime);
}

void NcUvAnimation::ResetAnimation()
{
    if (IsEnabled())
        NcEffectAniBehaviour::ResetAnimation();
}

void NcUvAnimation::OnUpdateEffectSpeed(float rate, bool)
{
    // Scales the present speeds, so rates compound: 2 followed by 2 gives four times the speed.
    m_fScrollSpeedX *= rate;
    m_fScrollSpeedY *= rate;
}

void NcUvAnimation::OnEnable()
{
    m_delay = delay;
    m_canUpdate = false;
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    // Tested on the shared material, before InitMaterial takes a copy that would be of no use.
    if (!renderer || !renderer->SharedMaterial() || !renderer->SharedMaterial()->MainTexture())
        return SetEnabled(false);
    InitMaterial(renderer);
    m_material->SetTextureScale(Material::kMainTexture, {m_fTilingX, m_fTilingY});
    StartWhenDue();
}

void NcUvAnimation::OnUpdate()
{
    m_delay = std::max(m_delay - GetEngineDeltaTime(), 0.f);
    if (!m_render || !m_material || !m_material->MainTexture())
        return;
    StartWhenDue();
    if (m_canUpdate)
        UpdateAnimation(m_Timer->GetTime());
}

void NcUvAnimation::StartWhenDue()
{
    // The exchange lets the clock start once per enable; a second start would set the scroll back.
    if (m_delay <= 0 && !std::exchange(m_canUpdate, true))
        InitAnimationTimer();
}

} // namespace vandrel
