// Bytes as text: hexadecimal and Base64. The readers throw when the text is not in that form.
#pragma once

#include <string>
#include <string_view>

namespace vandrel {

// Writes lower case; reads either.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);

// The standard alphabet, with padding. The reader skips spaces, tabs and line ends.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

} // namespace vandrel
