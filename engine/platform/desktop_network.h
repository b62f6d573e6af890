// The network on a desktop, and a headless one whose state tests set.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/network.h"

namespace engine {

// Reachable through the local area when some interface other than loopback is up; links open in the
// user's browser through SDL, which starts the opener with an argument vector, never a shell.
class DesktopNetwork final : public Network {
 public:
  Reachability reachability() const override;
  bool OpenUrl(const std::string& url) override;
};

// Reachability is what the test sets (not reachable at first, so a headless run never goes out); opened
// links are recorded.
class HeadlessNetwork final : public Network {
 public:
  Reachability reachability() const override { return reachability_; }
  void SetReachability(Reachability reachability) { reachability_ = reachability; }
  bool OpenUrl(const std::string& url) override;
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  Reachability reachability_ = Reachability::NotReachable;
  std::vector<std::string> opened_;
};

}  // namespace engine
