// How much memory the program's heap holds. The script VM's own heap is not part of it.
#pragma once

#include <cstddef>

namespace vandrel {

struct Memory {
    static Memory Measure();

    size_t allocatedBytes = 0;
    size_t reservedBytes = 0; // taken from the system, in use or not
};

} // namespace vandrel
