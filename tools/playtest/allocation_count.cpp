#include "playtest/allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;

} // namespace

std::size_t playtest::AllocationsOfThisThread()
{
    return allocationCount;
}

#ifndef __SANITIZE_ADDRESS__

// Kept out of line, or the compiler would see memory from `new` reach `free`.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif
