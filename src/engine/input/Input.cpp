/*
 * Turns a queue of input events into a steady picture of each frame, which Input's readers query.
 * InputQueue's methods only append functions; BeginFrame clears what belonged to the last frame
 * and runs them in order. An event that would hide an earlier one in the same frame returns false,
 * and it and all behind it wait. Press, move to another place and release, queued together, thus
 * take three frames.
 */
#include "engine/input/Input.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"

#include <deque>

namespace vandrel {

namespace {

// A key or a button.
struct Switch {
    bool held = false;
    bool changed = false; // in this frame
    // Set by a press and by a repeat, whereas a repeat leaves `changed` false.
    bool struck = false;

    // False when this frame has no room for it.
    bool Set(bool down)
    {
        // One change and one stroke fit in a frame. A release right after a press waits, but a
        // release after a mere repeat is taken at once.
        if (changed || (down && struck))
            return false;
        changed = held != down;
        held = down;
        struck |= down;
        return true;
    }
};

// Applies itself to the frame's state, or returns false to be tried again in the next frame.
using Event = std::function<bool()>;

struct InputState {
    std::deque<Event> queue;

    Vector2 pointer;
    Vector2 wheel;
    std::vector<Touch> touches;
    std::array<Switch, static_cast<size_t>(PointerButton::Count)> buttons;
    std::array<Switch, static_cast<size_t>(Key::Count)> keys;
    std::string typed;
};

InputState& State()
{
    return Immortal<InputState>();
}

Switch& SwitchOf(PointerButton button)
{
    return State().buttons[CheckIndex(static_cast<int>(button), State().buttons.size())];
}

Switch& SwitchOf(Key key)
{
    return State().keys[CheckIndex(static_cast<int>(key), State().keys.size())];
}

Touch* FindTouch(int finger)
{
    const auto touch = std::ranges::find(State().touches, finger, &Touch::fingerId);
    return touch == State().touches.end() ? nullptr : &*touch;
}

bool MoveFinger(Vector2 position, int finger)
{
    // Without a touch, finger 0 still moves the pointer, while a move of another finger has no
    // effect.
    Touch* touch = FindTouch(finger);
    if (touch && touch->position != position) {
        // A touch is seen to begin and to end where it did.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
            return false;
        // Several moves in one frame add up: from x = 10 to 12 and then to 15 gives a delta of 5.
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Moved;
    }
    if (finger == 0)
        State().pointer = position;
    return true;
}

bool PressFinger(Vector2 position, int finger)
{
    // A finger that is already down is just moved. One that ended in this frame must wait until
    // its old touch has been removed.
    if (const Touch* touch = FindTouch(finger))
        return touch->phase != TouchPhase::Ended && MoveFinger(position, finger);

    State().touches.push_back({.fingerId = finger, .position = position});
    // There is always room for this change: had the button changed earlier in this frame, finger 0
    // would still have a touch and the code above would have returned.
    if (finger == 0)
        SwitchOf(PointerButton::Primary).Set(true);
    return MoveFinger(position, finger);
}

bool ReleaseFinger(int finger)
{
    Touch* touch = FindTouch(finger);
    // Nothing to end, so the event counts as done; false would hold up the queue for good.
    if (!touch)
        return true;
    // Waits for a frame in which the touch is Stationary, so that its beginning or last move is
    // seen first.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved)
        return false;
    touch->phase = TouchPhase::Ended;
    if (finger == 0)
        SwitchOf(PointerButton::Primary).Set(false);
    return true;
}

// Text that follows an editing key waits, so that a frame's text always comes before its edits.
bool TypeText(const std::string& text)
{
    for (int code = 0; code < static_cast<int>(Key::Shift); ++code) {
        // Backspace, Tab, Return and Escape lie below the space, and Delete, the arrows and the
        // paging keys from Delete up. Letters do not count, nor do Shift, Control and Alt. After
        // "ab" and Backspace, a "c" goes to the next frame.
        const bool edits = code < ' ' || code >= static_cast<int>(Key::Delete);
        if (edits && State().keys[code].struck)
            return false;
    }
    State().typed += text;
    return true;
}

void ForgetLastFrame(InputState& state)
{
    state.wheel = {};
    state.typed.clear();
    // Only `held` carries over; the other two fall back to false.
    for (Switch& button : state.buttons)
        button = {.held = button.held};
    for (Switch& key : state.keys)
        key = {.held = key.held};

    // Must come before the phases are reset, or an ended touch would turn Stationary and stay in
    // the list.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.delta = {};
        touch.phase = TouchPhase::Stationary;
    }
}

float EitherHeld(Key arrow, Key letter)
{
    return Input::IsKeyHeld(arrow) || Input::IsKeyHeld(letter) ? 1 : 0;
}

} // namespace

Vector2 Input::PointerPosition()
{
    return State().pointer;
}

bool Input::IsButtonHeld(PointerButton button)
{
    return SwitchOf(button).held;
}

bool Input::WasButtonPressed(PointerButton button)
{
    // A switch changes at most once in a frame, so a change that leaves it held can only be a
    // press.
    return SwitchOf(button).changed && IsButtonHeld(button);
}

bool Input::WasButtonReleased(PointerButton button)
{
    return SwitchOf(button).changed && !IsButtonHeld(button);
}

Vector2 Input::Wheel()
{
    return State().wheel;
}

const std::vector<Touch>& Input::Touches()
{
    return State().touches;
}

int Input::TouchCount()
{
    return static_cast<int>(Touches().size());
}

Touch Input::GetTouch(int index)
{
    return Touches()[CheckIndex(index, Touches().size())];
}

bool Input::IsKeyHeld(Key key)
{
    return SwitchOf(key).held;
}

bool Input::WasKeyPressed(Key key)
{
    return SwitchOf(key).changed && IsKeyHeld(key);
}

bool Input::WasKeyReleased(Key key)
{
    return SwitchOf(key).changed && !IsKeyHeld(key);
}

bool Input::WasKeyStruck(Key key)
{
    return SwitchOf(key).struck;
}

const std::string& Input::TypedText()
{
    return State().typed;
}

float Input::Axis(const std::string& name)
{
    // Opposite keys cancel out: Right with A gives 0, while Right with D is still 1.
    if (name == "Horizontal")
        return EitherHeld(Key::Right, Key::D) - EitherHeld(Key::Left, Key::A);
    if (name == "Vertical")
        return EitherHeld(Key::Up, Key::W) - EitherHeld(Key::Down, Key::S);
    throw Error("there is no input axis \"{}\"", name);
}

void InputQueue::Press(Vector2 position, int finger)
{
    State().queue.push_back([=] { return PressFinger(position, finger); });
}

void InputQueue::Move(Vector2 position, int finger)
{
    State().queue.push_back([=] { return MoveFinger(position, finger); });
}

void InputQueue::Release(int finger)
{
    State().queue.push_back([=] { return ReleaseFinger(finger); });
}

void InputQueue::SetButton(PointerButton button, bool held)
{
    // The primary button plays finger 0. The pointer is read when the event runs, not when it is
    // queued, so moves queued before it count.
    if (button == PointerButton::Primary)
        State().queue.push_back([=] { return held ? PressFinger(State().pointer, 0) : ReleaseFinger(0); });
    else
        State().queue.push_back([&target = SwitchOf(button), held] { return target.Set(held); });
}

void InputQueue::Scroll(Vector2 notches)
{
    State().queue.push_back([=] {
        State().wheel += notches;
        return true;
    });
}

void InputQueue::SetKey(Key key, bool held)
{
    // The switch is looked up now and kept by reference, which stays valid because the arrays
    // never grow and the state is never replaced.
    State().queue.push_back([&target = SwitchOf(key), held] { return target.Set(held); });
}

void InputQueue::Type(std::string text)
{
    State().queue.push_back([text = std::move(text)] { return TypeText(text); });
}

bool InputQueue::IsEmpty()
{
    return State().queue.empty();
}

void InputQueue::BeginFrame()
{
    InputState& state = State();
    ForgetLastFrame(state);
    // An event is removed only once it returns true. One that returns false is run again in the
    // next frame, so it must leave the state untouched.
    while (!state.queue.empty() && state.queue.front()())
        state.queue.pop_front();
}

} // namespace vandrel
