// The calling thread's stack as text, one line for each frame.
#pragma once

#include <string>

namespace vandrel {

// From the caller's caller outwards. A frame reads "module(+offset)", which addr2line turns into a place.
std::string CallStack();

} // namespace vandrel
