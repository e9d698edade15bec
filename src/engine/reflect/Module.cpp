/*
 * Tells the type registry how the vectors, the quaternion, the colors, the rectangle and the clock
 * look to scripts and files. Each Describe function fills a TypeBuilder with fields, constructors,
 * operators and, for colors, a spelling as text. RegisterReflect runs them in turn, registers
 * Object and NamedCall, and then hooks the collectors of destroyed objects and retired events into
 * the frame and the shutdown.
 */
#include "engine/reflect/Module.h"

#include "engine/base/FrameLoop.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/reflect/NamedCall.h"
#include "engine/reflect/TypeBuilder.h"

#include <charconv>

namespace vandrel {
namespace {

// "#rrggbb" or "#rrggbbaa"
bool ParseColor(std::string_view text, Color32& color)
{
    // The length alone tells whether alpha is given: a hash and eight digits make 9 characters, a
    // hash and six make 7.
    const bool hasAlpha = text.size() == 9;
    // Parsing stops at the first character that is no hex digit, so anything but the end of the
    // text means a bad digit. Eight digits at most always fit 32 bits, so overflow needs no check.
    uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return false;
    // Without alpha the digits move up a byte and the color becomes opaque: "#ff8000" is read as
    // 0xFF8000, turns into 0xFF8000FF and gives 255, 128, 0, 255.
    bits = hasAlpha ? bits : bits << 8 | 0xFF;
    color = {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
    return true;
}

// The names that open with two underscores are the scripts' operators.
template <class V>
void DescribeArithmetic(TypeBuilder<V>& type)
{
    // ForScripts comes first because the callers have just described their fields for both uses,
    // and operators are nothing to store. Multiplication appears twice so that the factor may
    // stand on either side. Negation has a second, unused parameter because Lua hands a unary
    // operator its operand twice.
    type.ForScripts()
        .Method("__add", [](V a, V b) { return a + b; })
        .Method("__sub", [](V a, V b) { return a - b; })
        .Method("__mul", [](V v, float factor) { return v * factor; })
        .Function("__mul", [](float factor, V v) { return v * factor; })
        .Method("__div", [](V v, float divisor) { return v * (1 / divisor); })
        .Method("__unm", [](V v, V) { return v * -1.f; })
        .Method("__eq", [](V a, V b) { return a == b; })
        .Function("Lerp", &Lerp<V>);
}

template <class V>
void DescribeGeometry(TypeBuilder<V>& type)
{
    // Leaves the builder set to ForScripts, which the computed properties below rely on.
    DescribeArithmetic(type);
    type.Property("magnitude", [](V v) { return glm::length(v); })
        .Property("normalized", [](V v) { return Normalized(v); })
        .Function("Distance", [](V a, V b) { return glm::distance(a, b); })
        .Function("Dot", [](V a, V b) { return glm::dot(a, b); });
}

void DescribeVectors()
{
    TypeBuilder<Vector2> vector2("Vector2");
    // The values given to New stand in for arguments left out, so a script that passes only 3 gets
    // (3, 0).
    vector2.ForBoth().Field("x", &Vector2::x).Field("y", &Vector2::y).New<float, float>(0, 0);
    DescribeGeometry(vector2);

    TypeBuilder<Vector3> vector3("Vector3");
    vector3.ForBoth().Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
    vector3.New<float, float, float>(0, 0, 0);
    DescribeGeometry(vector3);

    TypeBuilder<Vector4> vector4("Vector4");
    vector4.ForBoth().Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
    vector4.New<float, float, float, float>(0, 0, 0, 0);
    // Only the arithmetic is given here, so scripts find no magnitude, Distance or Dot on a
    // Vector4.
    DescribeArithmetic(vector4);
}

void DescribeQuaternion()
{
    // The constructor takes w first while scripts pass x, y, z, w, hence the reordering in New.
    // Its defaults 0, 0, 0, 1 make the rotation that turns nothing.
    TypeBuilder<Quaternion>("Quaternion")
        .ForBoth()
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Function(
            "New", [](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }, 0, 0, 0, 1)
        .Function("Euler",
                  [](float x, float y, float z) {
                      return FromEuler({x, y, z});
                  })
        .Property("eulerAngles", &ToEuler)
        .Method("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Method("__mul", [](Quaternion rotation, Vector3 v) { return rotation * v; })
        .Method("__eq", [](Quaternion a, Quaternion b) { return a == b; });
}

void DescribeColors()
{
    TypeBuilder<Color> color;
    color.ForBoth().Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
    // The text is parsed into bytes and only then converted to floats. The comma expression writes
    // the value and yields true only after a successful parse, so a bad text leaves the value as
    // it was.
    color.New<float, float, float, float>(0, 0, 0, 1).SpeltBy([](std::string_view text, void* value) {
        Color32 bytes;
        return ParseColor(text, bytes) && (*static_cast<Color*>(value) = ToColor(bytes), true);
    });
    DescribeArithmetic(color);

    TypeBuilder<Color32> bytes;
    bytes.ForBoth().Field("r", &Color32::r).Field("g", &Color32::g).Field("b", &Color32::b).Field("a", &Color32::a);
    // Channels are whole bytes here, so opaque is 255 where Color has 1.
    bytes.New<uint8_t, uint8_t, uint8_t, uint8_t>(0, 0, 0, 255).SpeltBy([](std::string_view text, void* value) {
        return ParseColor(text, *static_cast<Color32*>(value));
    });
}

void DescribeRect()
{
    TypeBuilder<Rect>()
        .ForBoth()
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .New<float, float, float, float>(0, 0, 0, 0)
        .Method("Contains", &Rect::Contains);
}

void DescribeTime()
{
    // Static properties need no instance. Only timeScale comes with a setter, so writing one of
    // the others by name throws.
    TypeBuilder<Time>()
        .ForScripts()
        .StaticProperty("time", &Time::Now)
        .StaticProperty("deltaTime", &Time::Delta)
        .StaticProperty("timeScale", &Time::Scale, &Time::SetScale)
        .StaticProperty("unscaledTime", &Time::UnscaledNow)
        .StaticProperty("unscaledDeltaTime", &Time::UnscaledDelta)
        .StaticProperty("realtime", &Time::Realtime)
        .StaticProperty("frameCount", &Time::FrameCount);
}

} // namespace

void RegisterReflect()
{
    DescribeVectors();
    DescribeQuaternion();
    DescribeColors();
    DescribeRect();
    DescribeTime();
    Types::Register<Object, NamedCall>();
    FrameLoop::Add(Phase::Destruction, Object::CollectDestroyed);
    FrameLoop::Add(Phase::Destruction, EventBase::CollectRetired);
    // Whatever is destroyed after the last Destruction phase would stay uncollected, so shutdown
    // runs both collectors once more.
    FrameLoop::AtShutdown(EventBase::CollectRetired); // after the next, as the last added runs first
    FrameLoop::AtShutdown(Object::CollectDestroyed);
}

} // namespace vandrel
