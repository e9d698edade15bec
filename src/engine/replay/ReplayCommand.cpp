#include "engine/replay/ReplayCommand.h"

#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Window.h"

namespace vandrel {

namespace {

constexpr int kSlideFrames = 8;

// Empty while the place cannot be reached.
using Place = std::function<std::optional<Vector2>()>;

std::pair<std::string, std::string> SplitFirstWord(std::string_view text)
{
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {std::string(text.substr(0, end)), std::string(Trim(text.substr(end)))};
}

std::optional<Vector2> ParsePair(std::string_view text)
{
    const auto [first, second] = SplitFirstWord(text);
    const auto x = ParseNumber<float>(first), y = ParseNumber<float>(second);
    return x && y && IsFinite(Vector2(*x, *y)) ? std::optional(Vector2(*x, *y)) : std::nullopt;
}

std::optional<Vector2> CentreOnScreen(const std::string& path)
{
    const Ref<SceneObject> object = SceneObject::Find(path);
    if (!object)
        return std::nullopt;
    const Ref<UiRect> rect = object->GetUiRect();
    const Vector3 centre = object->GetTransform()->PointToWorld({rect ? rect->LocalRect().Center() : Vector2(), 0});
    const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : Camera::Main();
    const Vector2 point = camera ? camera->WorldToScreenPoint(centre) : centre;
    return Rect::Between({}, Screen::Size()).Contains(point) ? std::optional(point) : std::nullopt;
}

Place ParsePlace(const std::string& text)
{
    if (const std::optional<Vector2> point = ParsePair(text))
        return [point] { return point; };
    return [text] { return CentreOnScreen(text); };
}

ReplayCommand AtOnce(std::function<void()> action)
{
    return {[action = std::move(action)] {
        action();
        return true;
    }};
}

ReplayCommand AtPlace(const std::string& text, void (*action)(Vector2))
{
    return {[place = ParsePlace(text), action] {
        const std::optional<Vector2> point = place();
        if (point)
            action(*point);
        return point.has_value();
    }};
}

// A finger passes through the points between. A drag counts from where it is recognised, so a jump would drag nothing.
ReplayCommand Slide(const std::string& text)
{
    return {[place = ParsePlace(text), framesLeft = kSlideFrames]() mutable {
        const std::optional<Vector2> goal = place();
        if (!goal)
            return false;
        const bool arrives = framesLeft == 1 || !Input::IsButtonHeld();
        InputQueue::Move(arrives ? *goal : Lerp(Input::PointerPosition(), *goal, 1.f / framesLeft--));
        return arrives;
    }};
}

ReplayCommand PauseFor(const std::string& text)
{
    const double seconds = ParseNumber<double>(text).value_or(-1);
    if (!std::isfinite(seconds) || seconds < 0)
        throw Error("\"{}\" is not a number of seconds", text);
    return {[] { return true; }, seconds};
}

void Tap(Vector2 point)
{
    InputQueue::Press(point);
    InputQueue::Release();
}

// A name of one character is typed as well, also when no key has that name.
ReplayCommand StrikeKey(const std::string& name)
{
    const std::u32string characters = DecodeUtf8(name);
    if (characters.size() == 1 && name.size() > 1)
        return AtOnce([name] { InputQueue::Type(name); });

    const Key key = KeyNamed(name);
    const std::string typed = key == Key::Space ? " " : characters.size() == 1 ? name : "";
    return AtOnce([key, typed] {
        InputQueue::Type(typed);
        InputQueue::SetKey(key, true);
        InputQueue::SetKey(key, false);
    });
}

ReplayCommand Resize(const std::string& text)
{
    const std::optional<Vector2> size = ParsePair(text);
    if (!size)
        throw Error("\"{}\" is not a width and a height", text);
    const int width = ToInt(size->x), height = ToInt(size->y);
    if (width != 0 && height != 0)
        Picture::CheckSize(width, height);
    return AtOnce([=] { Window::Resize(width, height); });
}

} // namespace

ReplayCommand ReplayCommand::Parse(std::string_view line)
{
    const auto words = SplitFirstWord(line);
    const std::string& verb = words.first;
    const std::string& rest = words.second;

    if (line == "release")
        return AtOnce([] { InputQueue::Release(); });
    if (line == "quit")
        return AtOnce([] { Application::Quit(); });
    if (rest.empty())
        throw Error("\"{}\" is not a whole command", line);

    if (verb == "wait")
        return PauseFor(rest);
    if (verb == "wait-for")
        return {[rest] { return static_cast<bool>(SceneObject::Find(rest)); }};
    if (verb == "tap")
        return AtPlace(rest, Tap);
    if (verb == "press")
        return AtPlace(rest, [](Vector2 point) { InputQueue::Press(point); });
    if (verb == "move")
        return Slide(rest);
    if (verb == "key")
        return StrikeKey(rest);
    if (verb == "resize")
        return Resize(rest);
    if (verb == "screenshot")
        return AtOnce([rest] { WriteFile(fs::absolute(rest), Rendering::Capture().EncodePng()); });
    throw Error("\"{}\" is not a command", line);
}

} // namespace vandrel
