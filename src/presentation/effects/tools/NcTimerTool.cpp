/*
 * Builds a clock from differences between engine times. Nearly every query goes through
 * UpdateTimer, which takes at most one step per engine time, so several callers in one frame see
 * the same time and the same delta.
 */
#include "presentation/effects/tools/NcTimerTool.h"

#include "engine/base/Time.h"

#include <numeric>

namespace vandrel {
namespace {

constexpr double kInstant = 0.000001;

} // namespace

double NcTimerTool::GetEngineTime()
{
    return Time::Now() == 0 ? kInstant : Time::Now();
}

float NcTimerTool::GetEngineDeltaTime()
{
    return Time::Delta();
}

void NcTimerTool::Start()
{
    m_bEnable = true;
    Reset(0);
}

void NcTimerTool::Reset(float fElapsedTime)
{
    m_fCurrentTime = fElapsedTime;
    // Set back a little so that UpdateTimer sees a new time and, on a running clock, takes a tiny
    // step. That also renews m_fLastTime, or the next delta could include the jump to the new
    // time.
    m_fLastEngineTime = GetEngineTime() - kInstant;
    UpdateTimer();
}

float NcTimerTool::UpdateTimer()
{
    const double now = GetEngineTime();
    if (m_bEnable && now != m_fLastEngineTime) {
        m_fLastTime = m_fCurrentTime;
        m_fCurrentTime += (now - m_fLastEngineTime) * GetTimeScale();
        if (!m_fSmoothTimes.empty())
            Smooth(static_cast<float>(m_fCurrentTime - m_fLastTime));
    }
    // Moved on even while paused, so the time of a pause is never added afterwards.
    m_fLastEngineTime = now;
    return static_cast<float>(m_fCurrentTime);
}

float NcTimerTool::GetDeltaTime()
{
    if (StandsStill())
        return 0;
    UpdateTimer();
    return static_cast<float>(m_fCurrentTime - m_fLastTime);
}

float NcTimerTool::GetSmoothDeltaTime()
{
    if (StandsStill())
        return 0;
    if (m_fSmoothTimes.empty()) {
        m_fLastSmoothDeltaTime = GetEngineDeltaTime();
        m_fSmoothTimes.assign(m_nSmoothCount, m_fLastSmoothDeltaTime);
    }
    UpdateTimer();
    return m_fLastSmoothDeltaTime;
}

void NcTimerTool::SetRunning(bool running)
{
    // Catches up under the old state first: a pause keeps the time run so far, and a resume skips
    // the time stood still.
    UpdateTimer();
    m_bEnable = running;
}

bool NcTimerTool::StandsStill() const
{
    return !m_bEnable || Time::Scale() == 0;
}

void NcTimerTool::Smooth(float step)
{
    // With an average of 0.02, a step of 0.1 enters as 0.026, and nine others of 0.02 bring the
    // new average to 0.0206.
    m_fSmoothTimes[m_nSmoothIndex] = std::min(step, m_fLastSmoothDeltaTime * m_fSmoothRate);
    m_nSmoothIndex = (m_nSmoothIndex + 1) % m_nSmoothCount;
    m_fLastSmoothDeltaTime = std::accumulate(m_fSmoothTimes.begin(), m_fSmoothTimes.end(), 0.f) / m_nSmoothCount;
}

} // namespace vandrel
