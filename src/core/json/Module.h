#pragma once

namespace vandrel {

// Describes the JSON document that scripts share with the client.
void RegisterJson();

} // namespace vandrel
