#pragma once

namespace vandrel {

// Describes the script host.
void RegisterScripting();

} // namespace vandrel
