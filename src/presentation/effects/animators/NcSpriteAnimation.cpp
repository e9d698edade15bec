/*
 * Shows the tiles of a sheet one after another through the texture offset and scale of the
 * material. In normal play OnUpdate takes at most one step a frame once it is due, while
 * UpdateAnimation goes straight to the tile for a given time. Both need a positive rate and tile
 * counts, which IsPlayable checks before anything divides by them.
 */
#include "presentation/effects/animators/NcSpriteAnimation.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Without it, rounding would put off every step that falls exactly on a frame.
constexpr float kEarliness = 0.0005f;

} // namespace

void NcSpriteAnimation::Describe(TypeBuilder<NcSpriteAnimation>& type)
{
    type.ForFiles()
        .Enum<PLAYMODE>({{"DEFAULT", PLAYMODE::DEFAULT}, {"INVERSE", PLAYMODE::INVERSE}})
        .Field("m_render", &NcSpriteAnimation::m_render)
        .Field("m_delayTime", &NcSpriteAnimation::m_delayTime)
        .Field("m_xTile", &NcSpriteAnimation::m_xTile)
        .Field("m_yTile", &NcSpriteAnimation::m_yTile)
        .Field("m_fps", &NcSpriteAnimation::m_fps)
        .Field("m_playMode", &NcSpriteAnimation::m_playMode)
        .Field("m_startFrame", &NcSpriteAnimation::m_startFrame)
        .Field("m_frameNum", &NcSpriteAnimation::m_frameNum)
        .Field("m_isLoop", &NcSpriteAnimation::m_isLoop);
}

void NcSpriteAnimation::ResetAnimation()
{
    // The base rewinds the clock through MoveAnimation, which also clears the time of the next
    // step.
    NcEffectAniBehaviour::ResetAnimation();
    m_startTime = GetEngineTime();
    m_frameCount = 0;
    m_curFrame = m_startFrame;
}

// The next step must not wait for a time that the clock has been set back from.
void NcSpriteAnimation::MoveAnimation(float fElapsedTime)
{
    NcEffectAniBehaviour::MoveAnimation(fElapsedTime);
    m_lastTime = 0;
}

void NcSpriteAnimation::UpdateAnimation(float fElapsedTime)
{
    if (!IsPlayable() || fElapsedTime < m_delayTime)
        return;
    ValidateFrames();
    int frame = ToInt((fElapsedTime - m_delayTime) * m_fps);
    if (frame >= m_frameNum && !m_isLoop) {
        End();
        frame = 0;
    }
    // ValidateFrames has made m_frameNum positive, so the remainder is defined. At 30 a second, 1
    // second past the delay is frame 30, which a loop of 16 shows as 14.
    m_frameCount = m_curFrame = frame % m_frameNum;
    ShowFrame();
}

void NcSpriteAnimation::OnEnable()
{
    if (!IsPlayable())
        return;
    m_lastTime = 0;
    InitMaterial(m_render ? m_render : GetComponent<Renderer>());
    m_durationTime = static_cast<float>(m_frameNum / m_fps);
    m_delayTime = std::max(m_delayTime, 0.f);
    m_isStartAnimation = m_render && m_material;
    ValidateFrames();
    InitAnimationTimer();
}

void NcSpriteAnimation::OnUpdate()
{
    // End leaves the flags in the state that stops here; ResetAnimation reverses both, so play can
    // go on.
    if (!m_Timer || !IsPlayable() || (m_isEndAnimation && !m_isStartAnimation))
        return;
    const float time = m_Timer->GetTime();
    if (time < m_delayTime || time < m_lastTime - kEarliness)
        return;
    // Counted from the present time and not from when the step was due, so a late step pushes back
    // those after it.
    m_lastTime = time + 1.f / m_fps;
    Step();
}

void NcSpriteAnimation::ValidateFrames()
{
    // Multiplied as doubles, since the product of two large ints could overflow.
    const int frames = ToInt(static_cast<double>(m_xTile) * m_yTile);
    m_curFrame = m_startFrame = std::clamp(m_startFrame, 0, frames);
    if (m_frameNum <= 0 || m_frameNum > frames)
        m_frameNum = frames;
}

void NcSpriteAnimation::Step()
{
    // Shown before moving on, so m_curFrame is left naming the next tile. Played inversely from 3,
    // the order is 3, 2, 1, 0, 3.
    ShowFrame();
    if (m_playMode == PLAYMODE::DEFAULT)
        ++m_curFrame;
    else if (--m_curFrame < 0)
        m_curFrame = m_startFrame;

    if (++m_frameCount < m_frameNum)
        return;
    m_frameCount = 0;
    if (!m_isLoop)
        End();
}

// Rows count from the top of the sheet, and texture coordinates from its bottom.
void NcSpriteAnimation::ShowFrame()
{
    m_curFrame %= std::max(m_frameNum, 1);
    m_scale = 1.f / Vector2(m_xTile, m_yTile);
    // On an 8 by 8 sheet, tile 10 is column 2 of row 1, so the offset is (2, 6) / 8, or (0.25,
    // 0.75).
    m_offset = Vector2(m_curFrame % m_xTile, m_yTile - 1 - m_curFrame / m_xTile) * m_scale;
    if (!m_material)
        return;
    m_material->SetTextureOffset(Material::kMainTexture, m_offset);
    m_material->SetTextureScale(Material::kMainTexture, m_scale);
}

void NcSpriteAnimation::End()
{
    OnEndAnimation();
    m_isStartAnimation = false;
}

} // namespace vandrel
