#pragma once

namespace vandrel {

// Describes the publisher SDK's records, its receivers and the facades that the scripts use.
void RegisterSdk();

} // namespace vandrel
