/*
 * Compares a running clock with the time of the next call; SetTimer must store its interval before
 * Begin, which asks for the first one at once.
 */
#include "presentation/effects/tools/IntervalTimers.h"

#include "engine/base/Random.h"

namespace vandrel {

bool NcIntervalTimer::IsDue()
{
    if (!IsEnable() || (repeatCount > 0 && callCount >= repeatCount) || GetTime() < dueTime)
        return false;
    ++callCount;
    // Counted from the last due time, not from now, so late polls catch up: with an interval of 1,
    // a first poll at 3.5 is followed by two more that are true.
    dueTime += NextInterval();
    return true;
}

void NcIntervalTimer::Begin(int repeats, Value argObject)
{
    repeatCount = repeats;
    argument = std::move(argObject);
    callCount = 0;
    dueTime = NextInterval();
    Start();
}

void NcRepeatTimerTool::SetTimer(float seconds, int repeats, Value argObject)
{
    interval = seconds;
    Begin(repeats, std::move(argObject));
}

void NcRandomTimerTool::SetTimer(float leastSeconds, float mostSeconds, int repeats, Value argObject)
{
    least = leastSeconds;
    most = mostSeconds;
    Begin(repeats, std::move(argObject));
}

float NcRandomTimerTool::NextInterval() const
{
    return Random::Range(least, most);
}

} // namespace vandrel
