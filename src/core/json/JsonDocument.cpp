#include "core/json/JsonDocument.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace vandrel {
namespace {

std::string TextOf(const Json& value)
{
    if (value.is_boolean())
        return BoolText(value.get<bool>());
    return value.is_string() ? value.get<std::string>() : PrintJson(value);
}

} // namespace

void JsonDocument::Describe(TypeBuilder<JsonDocument>& type)
{
    type.ForScripts()
        .Function("New", &Parse)
        .Property("Keys", &JsonDocument::Keys)
        .Property("Count", &JsonDocument::Count)
        .Method("ContainsKey", &JsonDocument::ContainsKey)
        .Method("Get", &JsonDocument::Get)
        .Method("At", &JsonDocument::At)
        .Method("GetText", &JsonDocument::GetText)
        .Method("SetText", &JsonDocument::SetText)
        .Method("ToString", &JsonDocument::ToString)
        .Method("ToJson", &JsonDocument::ToJson);
}

Ref<JsonDocument> JsonDocument::Parse(std::string_view text)
{
    return MakeRef<JsonDocument>(ParseJson(text));
}

JsonDocument::JsonDocument(Json root) : root(std::make_shared<Json>(std::move(root))) {}

bool JsonDocument::IsObject() const
{
    return root->is_object();
}

const Json* JsonDocument::Find(const std::string& key) const
{
    const auto found = root->find(key);
    return found == root->end() || found->is_null() ? nullptr : &*found;
}

std::vector<std::string> JsonDocument::Keys() const
{
    std::vector<std::string> keys;
    if (IsObject())
        for (const auto& member : root->items())
            keys.push_back(member.key());
    return keys;
}

Ref<JsonDocument> JsonDocument::Get(const std::string& key) const
{
    const Json* const member = Find(key);
    return member ? MakeRef<JsonDocument>(*member) : nullptr;
}

Ref<JsonDocument> JsonDocument::At(int index) const
{
    return root->is_array() && index >= 1 && index <= Count() ? MakeRef<JsonDocument>((*root)[index - 1]) : nullptr;
}

int JsonDocument::Count() const
{
    return root->is_structured() ? static_cast<int>(root->size()) : 0;
}

std::optional<std::string> JsonDocument::GetText(const std::string& key) const
{
    const Json* const member = Find(key);
    return member ? std::optional(TextOf(*member)) : std::nullopt;
}

void JsonDocument::SetText(const std::string& key, const std::string& text)
{
    (*root)[key] = text;
}

std::string JsonDocument::ToString() const
{
    return TextOf(*root);
}

std::string JsonDocument::ToJson() const
{
    return PrintJson(*root);
}

} // namespace vandrel
