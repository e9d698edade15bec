// Reads and writes JSON documents for the scripts.
#pragma once

#include "core/json/JsonDocument.h"

namespace vandrel {

struct JsonAgent {
    static void Describe(TypeBuilder<JsonAgent>& type);
};

} // namespace vandrel
