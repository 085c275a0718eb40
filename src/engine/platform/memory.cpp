#include "engine/platform/memory.h"

#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>

// The sanitizer's runtime offers it; this compiler ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {

void Memory::ReturnLargeBlocksToTheSystem()
{
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    // The graphics driver's drawing keeps taking memory a little above what it freed, so the heap creeps up by some
    // 4 MB a second: given back to the system at once, those pages were faulted in afresh every second (6,000 to
    // 8,000 faults in 10 s at the idle menu, where this leaves some 500). Its peak stays where it was.
    mallopt(M_TRIM_THRESHOLD, 32 * LargeBlock);
    // One heap for all threads: what the picture decoders freed is then taken again by the main thread, where a
    // heap of their own kept 5 to 7 MB that nothing else could use.
    mallopt(M_ARENA_MAX, 1);
}

long Memory::PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

long Memory::ResidentMegabytes()
{
    long mappedPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

long Memory::AllocatedKilobytes()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator takes every allocation, and the C library's heap sees none of them.
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#endif
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

} // namespace engine
