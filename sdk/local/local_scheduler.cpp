/*
 * Keeps an unsorted list and picks the earliest entry on each turn. A negative delay counts as 0,
 * and work added with no delay during RunDue still runs in that same pass.
 */
#include "sdk/local/local_scheduler.h"

#include <algorithm>

namespace Nerav {

void LocalScheduler::After(double seconds, std::function<void()> work) {
  work_.push_back({now_ + std::max(0.0, seconds), next_++, std::move(work)});
}

void LocalScheduler::RunDue(double now) {
  now_ = now;
  while (true) {
    auto first = std::min_element(work_.begin(), work_.end(), [](const Entry& a, const Entry& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (first == work_.end() || first->due > now) return;
    // Moved out and erased before it runs, because the work may call After, which can reallocate
    // the list and invalidate the iterator.
    std::function<void()> work = std::move(first->work);
    work_.erase(first);
    work();
  }
}

}  // namespace Nerav
