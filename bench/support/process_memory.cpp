/*
 * Reports process memory in MiB, from Linux's proc filesystem and glibc's allocator.
 */
#include "bench/support/process_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace bench {

namespace {
constexpr double kMiB = 1024.0 * 1024.0;
}

double ResidentMiB() {
  long pages = 0, resident = 0;
  // Both figures count pages, so 25600 resident pages of 4096 bytes give 100 MiB.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / kMiB;
}

double HeapInUseMiB() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
}

}  // namespace bench
