// Work handed to the main thread from any thread; the frame runs it once, in the order it was posted.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs everything posted before this call; work posted while it runs waits for the next frame.
  void RunPending();
  bool Empty() const;

 private:
  mutable std::mutex lock_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
