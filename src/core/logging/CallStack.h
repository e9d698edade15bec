// The calling thread's stack as text, one line for each frame.
#pragma once

#include <string>

namespace vandrel {

// The running script's frames or, without one, the native ones from the caller's caller outwards. A native frame reads
// "module(+offset)", which addr2line turns into a place.
std::string CallStack();

} // namespace vandrel
