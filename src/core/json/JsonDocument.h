// A parsed JSON value that the client and the scripts share, such as the configuration file or the init reply.
#pragma once

#include "engine/reflect/Json.h"
#include "engine/reflect/Object.h"

namespace vandrel {

class JsonDocument : public RefCounted {
public:
    static void Describe(TypeBuilder<JsonDocument>& type);

    // Throws when the text is not JSON.
    static Ref<JsonDocument> Parse(std::string_view text);

    explicit JsonDocument(Json root);

    Json& Root() const { return *root; }
    bool IsObject() const;

    // A member that holds null counts as absent.
    bool ContainsKey(const std::string& key) const { return Find(key); }
    const Json* Find(const std::string& key) const;
    std::vector<std::string> Keys() const;

    // A copy of a member, or of an element counted from 1. Empty when absent.
    Ref<JsonDocument> Get(const std::string& key) const;
    Ref<JsonDocument> At(int index) const;
    int Count() const;

    std::optional<std::string> GetText(const std::string& key) const;
    void SetText(const std::string& key, const std::string& text);

    // A text as it stands, a boolean as "True" or "False", anything else as JSON.
    std::string ToString() const;
    std::string ToJson() const;

private:
    std::shared_ptr<Json> root;
};

} // namespace vandrel
