// The network as the game sees it: reachability and opening links. HTTP and pings live in the network layer.
#pragma once

#include <string>

namespace engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

class Network {
 public:
  virtual ~Network() = default;
  virtual Reachability reachability() const = 0;
  // Opens a link in the user's browser, never through a shell. False when it cannot.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
