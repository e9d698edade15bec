// What the back-end's answer to the init request changes in GameSetting.
#pragma once

#include "core/json/JsonDocument.h"

namespace vandrel {

class InitReply {
public:
    // Keeps the reply's "data" object for the scripts and applies its switches. Throws for one that makes no sense.
    static void Apply(const Ref<JsonDocument>& data);

    // Old and new back-ends name the login addresses differently; afterwards the scripts find both names.
    static void ApplyInitCompatMapping(JsonDocument& data);

    // A reply, or a part of one, as it may be logged.
    static std::string WithoutSecrets(const std::string& text);
};

} // namespace vandrel
