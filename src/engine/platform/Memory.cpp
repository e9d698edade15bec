/*
 * Reads glibc's allocator counters, adding the separately mapped large blocks to both sums.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

namespace vandrel {

Memory Memory::Measure()
{
    const auto heap = mallinfo2();
    return {.allocatedBytes = heap.uordblks + heap.hblkhd, .reservedBytes = heap.arena + heap.hblkhd};
}

} // namespace vandrel
