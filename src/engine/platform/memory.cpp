#include "engine/platform/memory.h"

#include <malloc.h>
#include <sys/resource.h>

namespace engine {

void Memory::ReturnLargeBlocksToTheSystem()
{
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * LargeBlock);
    mallopt(M_ARENA_MAX, 2);
}

long Memory::PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace engine
