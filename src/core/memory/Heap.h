#pragma once

#include <cstddef>

namespace tessarin {

// Called once at the start of a program. A work item of 100 000 points makes blocks of tens of
// megabytes (the point list, the evaluation rows, the deduction lines), and the evaluation view
// builds them again every time it is shown. By default glibc maps such blocks separately and
// hands them back to the kernel when freed, so every evaluation faults each of their pages in
// anew; kept in the heap, the next evaluation reuses them. The memory stays the program's until
// it ends, which is what a desktop program holding one database is expected to do anyway.
void keepLargeBlocksInHeap();

// Asks the kernel to back a large block that was just reserved, and not yet written, with huge
// pages. Filling the point list or the evaluation rows of a hundred thousand points otherwise
// takes a page fault every 4 KiB: some twelve thousand of them, which in a virtual machine cost
// more than a third of the whole evaluation. Only the block's whole 2 MiB stretches qualify;
// where the system has no such pages nothing changes.
void adviseHugePages(const void* block, std::size_t bytes);

} // namespace tessarin
