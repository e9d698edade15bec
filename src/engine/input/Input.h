// What the player does in this frame. Positions are pixels from the bottom-left.
// As on a phone, finger 0 and the pointer's primary button are one thing: each shows as the other too.
#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <string>
#include <vector>

namespace vandrel {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 delta; // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerButton { Primary, Secondary, Middle, Count };

class Input {
public:
    static Vector2 PointerPosition();
    static bool IsButtonHeld(PointerButton button = PointerButton::Primary);
    static bool WasButtonPressed(PointerButton button = PointerButton::Primary);
    static bool WasButtonReleased(PointerButton button = PointerButton::Primary);

    // In notches; y is positive away from the user.
    static Vector2 Wheel();

    // In the order in which they began. A touch is listed for the last time in the frame in which it ends.
    static const std::vector<Touch>& Touches();
    static int TouchCount();
    static Touch GetTouch(int index);

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    // For editing text: true also when a held key repeats. A frame's typed text comes before its key strokes.
    static bool WasKeyStruck(Key key);
    static const std::string& TypedText();

    // -1, 0 or 1: "Horizontal" and "Vertical" follow the arrow keys and W, A, S, D. Throws for another name.
    static float Axis(const std::string& name);
};

// The one door through which input arrives, from the window, a replay or a test. Input shows it from the next frame.
// Nothing is lost when events come fast: one that would hide an earlier one waits for a frame of its own.
class InputQueue {
public:
    static void Press(Vector2 position, int finger = 0);

    // For finger 0 this moves the pointer, pressed or not.
    static void Move(Vector2 position, int finger = 0);
    static void Release(int finger = 0);

    static void SetButton(PointerButton button, bool held);
    static void Scroll(Vector2 notches);

    // Holding a key that is already held is a repeat.
    static void SetKey(Key key, bool held);
    static void Type(std::string text);

    static bool IsEmpty();

    // Turns what has arrived into the new frame's input.
    static void BeginFrame();
};

} // namespace vandrel
