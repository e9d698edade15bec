// The engine's clocks. Everything that asks for the time asks here, so that a test or a replay can set it.
#pragma once

#include <chrono>
#include <cstdint>

namespace vandrel {

using DateTime = std::chrono::system_clock::time_point;

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    // Game time in seconds, slowed by the scale. Inside a fixed step these are the step's own.
    static double Now();
    static float Delta();
    static float Scale();
    static void SetScale(float scale);

    static double UnscaledNow();
    static float UnscaledDelta();
    static int FrameCount();

    // Seconds since the start. Unlike the clocks above, these two also move within a frame, unless frames are stepped.
    static double Realtime();
    static DateTime Calendar();
    static int64_t UnixMilliseconds();
    static void SetCalendar(DateTime now);

private:
    friend class FrameLoop;

    static void AdvanceByWallClock();
    static void AdvanceBy(double seconds);
    static bool BeginFixedStep();
    static void EndFixedStep();
};

} // namespace vandrel
