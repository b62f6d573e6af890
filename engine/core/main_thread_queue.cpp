/*
 * Collects work under a lock and runs it in batches outside the lock.
 */
#include "engine/core/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  std::scoped_lock guard(lock_);
  posted_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
  {
    std::scoped_lock guard(lock_);
    // Only the swap is locked, so running work can call Post without deadlock.
    running_.swap(posted_);
  }
  for (auto& work : running_) work();
  running_.clear();
}

bool MainThreadQueue::Empty() const {
  std::scoped_lock guard(lock_);
  return posted_.empty();
}

}  // namespace engine
