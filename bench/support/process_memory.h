// What the benchmarks report of the process's memory.
#pragma once

namespace bench {

// Resident memory, all of it: the heap, mapped blocks and the GL driver's.
double ResidentMiB();
// The heap in use, counting the large blocks the allocator maps from the system on their own.
double HeapInUseMiB();

}  // namespace bench
