// InternetChecker: answers whether the device is online, from the platform's reachability and a ping of a
// short list of addresses tried in order. Only an answered ping counts. Each check has the whole `Timeout`
// to spend, shared among its addresses in waits of 0.1 s of game time; an address that the budget no longer
// covers gets a single look right after its ping starts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ping.h"
#include "engine/scene/component.h"

// A ping under way, polled once per wait.
class PingProbe {
 public:
  virtual ~PingProbe() = default;
  virtual bool isDone() const = 0;
  // Whether the address answered (a ping that gave up is done but unanswered).
  virtual bool answered() const = 0;
};

// The answer of one check, filled in later on the main thread.
struct NetworkAnswer {
  bool done = false;
  bool online = false;
};

class InternetChecker : public engine::Component {
 public:
  using PingStarter = std::function<std::unique_ptr<PingProbe>(const std::string& address)>;

  InternetChecker();

  float Timeout = 0;                   // seconds of waiting per check
  std::vector<std::string> addresses;  // a public resolver's numeric address, then a public web host
  engine::PingOptions pingOptions;     // how each address is pinged
  PingStarter startPing;               // the platform's ping unless replaced

  std::shared_ptr<const NetworkAnswer> CheckNetwork();

  // Scenes set the budget and may replace the addresses.
  void Describe(engine::Fields& f) override;

 private:
  engine::Routine CheckPing(std::shared_ptr<NetworkAnswer> answer) const;
};
