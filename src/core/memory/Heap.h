#pragma once

namespace tessarin {

// Called once at the start of a program. A work item of 100 000 points makes blocks of tens of
// megabytes (the point list, the evaluation rows, the deduction lines), and the evaluation view
// builds them again every time it is shown. By default glibc maps such blocks separately and
// hands them back to the kernel when freed, so every evaluation faults each of their pages in
// anew; kept in the heap, the next evaluation reuses them. The memory stays the program's until
// it ends, which is what a desktop program holding one database is expected to do anyway.
void keepLargeBlocksInHeap();

} // namespace tessarin
