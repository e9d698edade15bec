#include "startup/luautil/JsonAgent.h"

#include "engine/reflect/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace vandrel {
namespace {

// A copy of a member or an element that knows its place, so that what is written to it reaches the whole document.
struct JsonNode : JsonDocument {
    JsonNode(JsonDocument& parent, Json::json_pointer place)
        : JsonDocument(parent.Root().at(place)), parent(&parent), place(std::move(place))
    {
    }

    Ref<JsonDocument> parent;
    Json::json_pointer place;
};

Ref<JsonDocument> MemberNode(JsonDocument& node, const std::string& key)
{
    return node.ContainsKey(key) ? MakeRef<JsonNode>(node, Json::json_pointer() / key) : nullptr;
}

// Counted from 0. An object's members count too, in their order.
Ref<JsonDocument> ElementNode(JsonDocument& node, int index)
{
    if (index < 0 || index >= node.Count())
        return nullptr;
    const std::string step = node.IsObject() ? std::next(node.Root().begin(), index).key() : std::to_string(index);
    return MakeRef<JsonNode>(node, Json::json_pointer() / step);
}

// A parent in which the place has since been given to something else is left alone.
void WriteMember(JsonDocument& document, const Json::json_pointer& place, const std::string& key, const Json& value)
{
    document.Root().at(place)[key] = value;
    const JsonNode* const node = dynamic_cast<JsonNode*>(&document);
    if (!node)
        return;
    const Json::json_pointer inParent = node->place / place;
    if (const Json& parent = node->parent->Root(); parent.contains(inParent) && parent.at(inParent).is_object())
        WriteMember(*node->parent, inParent, key, value);
}

template <class T>
void WriteJsonClass(JsonDocument& object, const std::string& key, T value)
{
    WriteMember(object, Json::json_pointer(), key, Json(std::move(value)));
}

} // namespace

void JsonAgent::Describe(TypeBuilder<JsonAgent>& type)
{
    Types::Register<JsonNode>();
    type.ForScripts()
        .Function("Parse", &JsonDocument::Parse)
        .Function("Node", &ElementNode)
        .Function("Node", &MemberNode)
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
