/*
 * Memory tuning for glibc malloc and Linux page advice; on other platforms both calls do nothing.
 */
#include "core/memory/Heap.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tessarin {

void keepLargeBlocksInHeap() {
#if defined(__GLIBC__)
    constexpr int kKeptFreeBytes = 256 * 1024 * 1024;
    // With no mmap'd blocks allowed, every block comes from the heap, and up to 256 MiB of free
    // top memory stays unreturned.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
}

void adviseHugePages(const void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    // Start rounds up, end rounds down to 2 MiB: a 5 MiB block at 1 MiB yields 2 MiB to 6 MiB.
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    // Advice only: a kernel without transparent huge pages refuses it, and that is fine.
    if (block && last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace tessarin
