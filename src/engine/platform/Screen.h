// The surface that the game draws on, in pixels from the bottom-left, and what the game asks of the display.
#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace vandrel {

template <class T>
class TypeBuilder;

class Screen {
public:
    struct Orientations {
        bool portrait, portraitUpsideDown, landscapeLeft, landscapeRight;
    };

    static void Describe(TypeBuilder<Screen>& type);

    static int Width() { return width; }
    static int Height() { return height; }
    static Vector2 Size() { return {width, height}; }

    // The display's own resolution, from which the screen may be scaled.
    static Vector2 DisplaySize() { return displaySize.value_or(Size()); }

    // What no cutout covers.
    static Rect SafeArea();

    // For the host. A size is never below one pixel. A screen held the way the game does not allow is turned, as a
    // device turns its picture, so the size may come back with width and height swapped.
    static void Resize(int newWidth, int newHeight);
    static void SetDisplaySize(Vector2 size) { displaySize = glm::max(size, Vector2(1)); }
    static void SetUnsafeEdges(float left, float bottom, float right, float top);

    // Turns the screen at once when it is held in a way that is no longer allowed.
    static void SetAllowedOrientations(Orientations orientations);
    static Orientations AllowedOrientations() { return allowed; }

    static inline bool staysAwake = false;

private:
    static inline int width = 720;
    static inline int height = 1280;
    static inline Orientations allowed = {true, true, true, true};
    static inline std::optional<Vector2> displaySize;
    static inline Vector2 unsafeLow, unsafeHigh;
};

} // namespace vandrel
