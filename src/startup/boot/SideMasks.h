// The two bands that frame the portrait UI on a screen wider than 9:16.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class SideMasks {
public:
    // Fits the masks, their pictures and the panels between them to the screen.
    static void UpdateMask();

    // The same for a given size in pixels, but leaves the pictures as they are.
    static void UpdateMask(float width, float height);

    // 2 loads the package's pictures, 1 takes the built-in "border1", anything else the built-in "border".
    static void SetMaskImageByType(int maskType);

    // Looks at the screen once a second, for ever, and refits the masks when its size has changed.
    static Routine WatchScreenSize();

    static inline int lastScreenWidth = 0;
    static inline int lastScreenHeight = 0;
};

} // namespace vandrel
