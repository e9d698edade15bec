/*
 * Keeps two sets of clocks: those that stand still during a frame, and those that follow the wall
 * clock and may be read from any thread. One of the two Advance calls opens a frame and moves game
 * time and unscaled time together. BeginFixedStep is then called until it returns false, letting
 * fixed time catch up with game time in equal steps. While a step is open, Now and Delta answer
 * with the step's time. Stepped frames also replace the wall clock, so that a replay sees the same
 * times.
 */
#include "engine/base/Time.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"

#include <algorithm>
#include <atomic>

namespace vandrel {
namespace {

using Seconds = std::chrono::duration<double>;

// After a stall the game goes on from where it was, and does not race to catch up.
constexpr double kLongestWallFrame = 1.0 / 3;
constexpr float kLargestScale = 100;

// Plain fields without a lock, unlike WallClocks below.
struct FrameClocks {
    double now = 0, unscaledNow = 0, fixedNow = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    int frameCount = 0;
    bool insideFixedStep = false;

    // With a stall of 2 seconds cut to 1/3 and a scale of 0.5, unscaled time gains 2 and game time
    // 1/6.
    void Advance(double realSeconds, double gameSeconds)
    {
        unscaledNow += realSeconds;
        unscaledDelta = static_cast<float>(realSeconds);
        now += gameSeconds * scale;
        delta = static_cast<float>(gameSeconds * scale);
        ++frameCount;
    }
} frame;

// Read from any thread.
struct WallClocks {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::atomic<DateTime> calendarAtStart = std::chrono::system_clock::now();
    std::atomic<bool> stepped = false;
    std::atomic<double> steppedSeconds = 0;
};

DateTime::duration SinceStart()
{
    return std::chrono::round<DateTime::duration>(Seconds(Time::Realtime()));
}

} // namespace

double Time::Now()
{
    return frame.insideFixedStep ? frame.fixedNow : frame.now;
}
float Time::Delta()
{
    return frame.insideFixedStep ? kFixedStep : frame.delta;
}
float Time::Scale()
{
    return frame.scale;
}

void Time::SetScale(float scale)
{
    // Written as a negation so that NaN is refused too. A scale of 0 is allowed and stops game
    // time.
    if (!(scale >= 0 && scale <= kLargestScale))
        throw Error("the time scale must lie between 0 and {}, not {}", kLargestScale, scale);
    frame.scale = scale;
}

double Time::UnscaledNow()
{
    return frame.unscaledNow;
}
float Time::UnscaledDelta()
{
    return frame.unscaledDelta;
}
int Time::FrameCount()
{
    return frame.frameCount;
}

double Time::Realtime()
{
    const WallClocks& wall = Immortal<WallClocks>();
    return wall.stepped ? wall.steppedSeconds.load() : Seconds(std::chrono::steady_clock::now() - wall.start).count();
}

DateTime Time::Calendar()
{
    return Immortal<WallClocks>().calendarAtStart.load() + SinceStart();
}

int64_t Time::UnixMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Calendar().time_since_epoch()).count();
}

// Moves the calendar's starting point, so that Calendar gives `now` at this moment and runs on
// from there.
void Time::SetCalendar(DateTime now)
{
    Immortal<WallClocks>().calendarAtStart = now - SinceStart();
}

void Time::AdvanceByWallClock()
{
    // Must come first: while stepped is set, Realtime returns the last stepped time.
    Immortal<WallClocks>().stepped = false;
    // Stepped frames may have run ahead of the wall clock; unscaled time then waits instead of
    // going back.
    const double passed = std::max(Realtime() - frame.unscaledNow, 0.0);
    frame.Advance(passed, std::min(passed, kLongestWallFrame));
}

void Time::AdvanceBy(double seconds)
{
    frame.Advance(seconds, seconds);
    // Stored before the flag, so that a thread that sees the flag also finds the new time.
    Immortal<WallClocks>().steppedSeconds = frame.unscaledNow;
    Immortal<WallClocks>().stepped = true;
}

// With game time at 0.05 and fixed time at 0, this opens steps ending at 0.02 and 0.04, then
// returns false; the remaining 0.01 waits for a later frame. kRounding keeps a step that is due
// from slipping a frame through rounding errors in the sums.
bool Time::BeginFixedStep()
{
    constexpr double kStep = 0.02, kRounding = 1e-7;
    frame.insideFixedStep = frame.fixedNow + kStep <= frame.now + kRounding;
    if (frame.insideFixedStep)
        frame.fixedNow += kStep;
    return frame.insideFixedStep;
}

void Time::EndFixedStep()
{
    frame.insideFixedStep = false;
}

} // namespace vandrel
