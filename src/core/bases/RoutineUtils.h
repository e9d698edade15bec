// Runs routines for code that has no component of its own.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel {

class RoutineUtils {
public:
    static RoutineHandle StartRoutine(Routine routine)
    {
        if (!Instance)
            throw Error("RoutineUtils.Instance has not been set");
        return Instance->StartRoutine(std::move(routine));
    }

    static void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

    // The boot component, which outlives scene loads.
    static inline Ref<Component> Instance;
};

} // namespace vandrel
