// Counts the heap allocations of the whole program, so a benchmark can report allocations per iteration.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made since the program started.
uint64_t AllocationCount();

}  // namespace bench
