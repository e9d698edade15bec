/*
 * Lets scripts read and build JSON through JsonDocument. Reading goes from Parse through Node, by
 * index or key, to Value; building goes from CreateJsonClass through WriteJsonClass to
 * JsonClassToString.
 */
#include "core/luautil/JsonAgent.h"

#include "engine/reflect/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace vandrel {
namespace {

// Counted from 0. An object's members count too, in their order.
Ref<JsonDocument> Element(JsonDocument& node, int index)
{
    // With 3 elements, index 2 is the last one, and 3 or -1 gives null.
    if (index < 0 || index >= node.Count())
        return nullptr;
    return MakeRef<JsonDocument>(*std::next(node.Root().begin(), index));
}

// A key that already exists has its value replaced, so the last write wins.
template <class T>
void WriteJsonClass(JsonDocument& object, const std::string& key, T value)
{
    object.Root()[key] = std::move(value);
}

} // namespace

void JsonAgent::Describe(TypeBuilder<JsonAgent>& type)
{
    // Value accepts a null node and answers "", so the result of a Node call that found nothing
    // can be passed straight on.
    type.ForScripts()
        .Function("Parse", &JsonDocument::Parse)
        .Function("Node", &Element)
        .Function("Node", [](JsonDocument& node, const std::string& key) { return node.Get(key); })
        .Function("Value", [](const Ref<JsonDocument>& node,
                              const std::string& key) { return node ? node->GetText(key).value_or("") : ""; })
        .Function("Count", [](JsonDocument& node) { return node.Count(); })
        .Function("CreateJsonClass", [] { return MakeRef<JsonDocument>(Json::object()); })
        .Function("WriteJsonClass", &WriteJsonClass<bool>)
        .Function("WriteJsonClass", &WriteJsonClass<int64_t>)
        .Function("WriteJsonClass", &WriteJsonClass<std::string>)
        .Function("JsonClassToString", [](JsonDocument& object) { return object.ToJson(); });
}

} // namespace vandrel
