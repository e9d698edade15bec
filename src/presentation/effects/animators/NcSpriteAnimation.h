// Plays a sprite sheet by moving the texture of its renderer's material. Slow frames slow it down; it skips nothing.
#pragma once

#include "presentation/effects/animators/NcEffectAniBehaviour.h"

namespace vandrel {

class NcSpriteAnimation : public NcEffectAniBehaviour {
public:
    enum class PLAYMODE { DEFAULT, INVERSE };

    static void Describe(TypeBuilder<NcSpriteAnimation>& type);

    void ResetAnimation() override;
    void MoveAnimation(float fElapsedTime) override;
    void UpdateAnimation(float fElapsedTime) override;

    float m_delayTime = 0;
    int m_xTile = 8, m_yTile = 8;
    int m_fps = 30;
    PLAYMODE m_playMode = PLAYMODE::DEFAULT;
    int m_startFrame = 0;
    int m_frameNum = 0; // 0 is all of them
    bool m_isLoop = true;

    // For whoever times an effect: a pass in whole seconds, and the engine's time at the last reset.
    float m_durationTime = 0;
    double m_startTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool IsPlayable() const { return m_fps > 0 && m_xTile > 0 && m_yTile > 0; }
    void ValidateFrames();
    void Step();
    void ShowFrame();
    void End();

    int m_frameCount = 0; // shown in this pass
    int m_curFrame = 0;   // shown next
    float m_lastTime = 0; // when the next step is due
    Vector2 m_offset, m_scale;
};

} // namespace vandrel
