// Random ids.
#pragma once

#include <string>

namespace vandrel {

// A version 4 GUID as 32 lower-case hexadecimal digits.
std::string NewGuidDigits();

// The same in the hyphenated form of 36 characters.
std::string NewGuid();

} // namespace vandrel
