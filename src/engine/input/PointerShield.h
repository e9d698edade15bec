// The parts of the screen where something lies over the game, such as a window of the immediate GUI. The UI and the
// world get no pointer events there.
#pragma once

#include "engine/base/Math.h"

namespace vandrel {

class PointerShield {
public:
    static void Add(Rect area);
    static void Clear();
    static bool Covers(Vector2 screenPoint);
};

} // namespace vandrel
