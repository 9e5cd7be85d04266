#include "core/memory/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessarin {

void keepLargeBlocksInHeap() {
#if defined(__GLIBC__)
    constexpr int kKeptFreeBytes = 256 * 1024 * 1024;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
}

} // namespace tessarin
