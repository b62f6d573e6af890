// A ping of one address off the main thread, read by polling, as a routine waits on it:
//   Ping ping("8.8.8.8");  ...  if (ping.isDone()) online = ping.time() >= 0;
// It sends an ICMP echo where the system lets unprivileged programs, and otherwise connects over TCP to port
// 80, then 443 (also when the echo goes unanswered, as firewalls drop it): a refused connection counts as
// an answer too, since the host sent it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PingOptions {
  double timeout = 2;  // seconds for each try
  bool icmp = true;    // false: straight to TCP
  std::vector<int> tcpPorts = {80, 443};
};

class Ping {
 public:
  // A numeric address or a host name (resolved on the worker).
  explicit Ping(std::string address, PingOptions options = {});
  // Returns at once; a worker still under way finishes on its own.
  ~Ping() = default;
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  const std::string& address() const { return address_; }
  // True once the ping has an answer or has given up.
  bool isDone() const;
  // The round trip in milliseconds once done; -1 before, or when nothing answered.
  int time() const;
  // How it was answered: "icmp", "tcp", or empty.
  std::string method() const;

  struct State;

 private:
  std::string address_;
  std::shared_ptr<State> state_;
};

}  // namespace engine
