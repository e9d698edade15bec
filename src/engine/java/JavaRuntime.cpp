/*
 * Reads and spells the variant inside a JavaValue. As hands out the held value only if it has
 * exactly the type asked for and converts nothing, so AsInt on a boolean throws.
 */
#include "engine/java/JavaRuntime.h"

namespace vandrel {

JavaValue::JavaValue(JavaRef object)
{
    // A null reference leaves the value empty, so IsNull is true for it and AsObject throws.
    if (object)
        held = std::move(object);
}

template <class T>
const T& JavaValue::As(const char* kind) const
{
    if (const T* value = std::get_if<T>(&held))
        return *value;
    throw Error("expected a Java {}, got {}", kind, IsNull() ? "null" : "a value of another kind");
}

bool JavaValue::AsBool() const
{
    return As<bool>("boolean");
}

int JavaValue::AsInt() const
{
    return As<int>("int");
}

std::string JavaValue::AsText() const
{
    return IsNull() ? "" : As<std::string>("string");
}

JavaRef JavaValue::AsObject() const
{
    return As<JavaRef>("object");
}

std::string JavaValue::ToString() const
{
    struct Spelling {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(const JavaRef&) const { return "object"; }
    };
    // Text comes without quotes, so the text "null" and an empty value look the same.
    return std::visit(Spelling(), held);
}

} // namespace vandrel
