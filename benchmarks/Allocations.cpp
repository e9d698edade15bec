/*
 * Replaces the global operator new so that each heap request through it adds one to the calling
 * thread's counter, which benchmarks read before and after the work.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t count = 0;

} // namespace

size_t vandrel::AllocationCount()
{
    return count;
}

// Not under the address sanitizer, which has its own.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size)
{
    ++count;
    // malloc(0) may return null, which would pass for failure here.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
#endif
