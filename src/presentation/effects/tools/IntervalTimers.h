// Effect clocks that report each time an interval has passed.
#pragma once

#include "engine/reflect/Value.h"
#include "presentation/effects/tools/NcTimerTool.h"

namespace vandrel {

class NcIntervalTimer : public NcTimerTool {
public:
    // True once for each interval that has passed, until the repeats are used up.
    bool IsDue();

    int GetCallCount() const { return callCount; }
    const Value& GetArgObject() const { return argument; }

protected:
    void Begin(int repeats, Value argObject);

private:
    virtual float NextInterval() const = 0;

    float dueTime = 0;
    int callCount = 0;
    int repeatCount = 0;
    Value argument;
};

class NcRepeatTimerTool : public NcIntervalTimer {
public:
    // Starts the clock. No repeats means without end.
    void SetTimer(float seconds, int repeats = 0, Value argObject = {});

private:
    float NextInterval() const override { return interval; }

    float interval = 0;
};

class NcRandomTimerTool : public NcIntervalTimer {
public:
    // The same, with each interval drawn anew.
    void SetTimer(float leastSeconds, float mostSeconds, int repeats = 0, Value argObject = {});

private:
    float NextInterval() const override;

    float least = 0, most = 0;
};

} // namespace vandrel
