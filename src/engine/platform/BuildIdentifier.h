#pragma once

#include <string>

namespace vandrel {

// A text that changes whenever another build of the program is installed.
std::string BuildIdentifier();

} // namespace vandrel
