// The effects' clock: it follows the game's time at a speed of its own, and can be paused and set.
#pragma once

#include <vector>

namespace vandrel {

class NcTimerTool {
public:
    // Never exactly 0.
    static double GetEngineTime();
    static float GetEngineDeltaTime();

    virtual ~NcTimerTool() = default;

    void Start();
    void Reset(float fElapsedTime);
    void Pause() { SetRunning(false); }
    void Resume() { SetRunning(true); }
    bool IsEnable() const { return m_bEnable; }

    // Both catch up with the engine and give the clock's time.
    float UpdateTimer();
    float GetTime() { return UpdateTimer(); }
    bool IsUpdateTimer() const { return GetEngineTime() != m_fLastEngineTime; }

    // 0 while the clock or the game stands still. The smooth one is an average of the last steps, with spikes capped.
    float GetDeltaTime();
    float GetSmoothDeltaTime();

    virtual float GetTimeScale() const { return m_fTimeScale; }
    void SetTimeScale(float scale) { m_fTimeScale = scale; }

private:
    static constexpr int m_nSmoothCount = 10;
    static constexpr float m_fSmoothRate = 1.3f;

    void SetRunning(bool running);
    bool StandsStill() const;
    void Smooth(float step);

    bool m_bEnable = false;
    double m_fLastEngineTime = 0;
    double m_fCurrentTime = 0;
    double m_fLastTime = 0;
    float m_fTimeScale = 1;

    int m_nSmoothIndex = 0;
    std::vector<float> m_fSmoothTimes; // empty until the smooth step is asked for
    float m_fLastSmoothDeltaTime = 0;
};

} // namespace vandrel
