// Counts what the benchmarks' program takes from the heap.
#pragma once

#include <cstddef>

namespace vandrel {

// On this thread, so far.
size_t AllocationCount();

} // namespace vandrel
