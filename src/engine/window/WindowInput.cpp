/*
 * Sorts SDL events by type and puts them into InputQueue in the engine's terms. Positions are
 * turned from SDL's top-left origin to a bottom-left one, key codes become Key values, and fingers
 * get small numbers. Those finger numbers are the one thing remembered between events, from the
 * touch down to its release.
 */
#include "engine/window/WindowInput.h"

#include "engine/base/Immortal.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

namespace vandrel {

namespace {

std::optional<Key> KeyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    // SDL uses ASCII for codes up to SDLK_DELETE, 127, and the cast relies on Key having the same
    // values there: SDLK_a becomes 97. Larger codes without a case above, such as F1, give no key.
    default: return code > 0 && code <= SDLK_DELETE ? std::optional(static_cast<Key>(code)) : std::nullopt;
    }
}

Vector2 FromBottomLeft(float x, float y)
{
    // On a screen 600 high, a y of 100 becomes 500.
    return {x, Screen::Size().y - y};
}

void QueueButton(const SDL_MouseButtonEvent& event)
{
    const bool held = event.state == SDL_PRESSED;
    // The pointer moves first, so that the button changes at the place of the click. Buttons other
    // than the three below just move it.
    InputQueue::Move(FromBottomLeft(event.x, event.y));
    if (event.button == SDL_BUTTON_LEFT)
        InputQueue::SetButton(PointerButton::Primary, held);
    else if (event.button == SDL_BUTTON_RIGHT)
        InputQueue::SetButton(PointerButton::Secondary, held);
    else if (event.button == SDL_BUTTON_MIDDLE)
        InputQueue::SetButton(PointerButton::Middle, held);
}

// SDL's finger ids are arbitrary; ours are the lowest free number, so that the first finger is the pointer.
struct Fingers {
    // The index is the finger's number, and an empty slot is free to be taken.
    std::vector<std::optional<SDL_FingerID>> slots;

    int NumberOf(SDL_FingerID id)
    {
        // A known id keeps its slot; a new one takes the first free slot or adds one. If fingers 0
        // and 1 are down and 0 lifts, the next touch becomes 0 while the other stays 1.
        auto slot = std::ranges::find(slots, std::optional(id));
        if (slot == slots.end())
            slot = std::ranges::find(slots, std::optional<SDL_FingerID>());
        if (slot == slots.end())
            slot = slots.emplace(slots.end());
        *slot = id;
        return static_cast<int>(slot - slots.begin());
    }
};

void QueueFinger(const SDL_TouchFingerEvent& event)
{
    Fingers& fingers = Immortal<Fingers>();
    const int finger = fingers.NumberOf(event.fingerId);
    // SDL gives finger positions as fractions of the window: (0.25, 0.25) on 800x600 becomes (200,
    // 450).
    const Vector2 position = Vector2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN)
        return InputQueue::Press(position, finger);

    // A lifted finger is moved as well, so that it is released where it left the screen. Its slot
    // is freed last, once the number is no longer needed.
    InputQueue::Move(position, finger);
    if (event.type == SDL_FINGERUP) {
        InputQueue::Release(finger);
        fingers.slots[finger].reset();
    }
}

} // namespace

void QueueInput(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION: return InputQueue::Move(FromBottomLeft(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return QueueButton(event.button);
    // The precise amounts keep the fractions of a step that the whole-number fields lose.
    case SDL_MOUSEWHEEL: return InputQueue::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return QueueFinger(event.tfinger);
    case SDL_TEXTINPUT: return InputQueue::Type(event.text.text);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = KeyOf(event.key.keysym.sym))
            InputQueue::SetKey(*key, event.type == SDL_KEYDOWN);
        return;
    default: return;
    }
}

} // namespace vandrel
