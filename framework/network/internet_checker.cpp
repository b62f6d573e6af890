/*
 * Finds out whether the device is online by asking for reachability first and then pinging the
 * addresses in turn until one answers. CheckNetwork returns a shared answer that the CheckPing
 * routine may fill in later, so online is meaningful only once done is true.
 */
#include "framework/network/internet_checker.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/engine.h"

namespace {
class PlatformPing final : public PingProbe {
 public:
  PlatformPing(const std::string& address, const engine::PingOptions& options) : ping_(address, options) {}
  bool isDone() const override { return ping_.isDone(); }
  bool answered() const override { return ping_.isDone() && ping_.time() >= 0; }

 private:
  engine::Ping ping_;
};

constexpr float kWait = 0.1f;
}  // namespace

InternetChecker::InternetChecker() : addresses{"1.1.1.1", "www.wikipedia.org"} {
  // pingOptions is read at each call, so a change applies from the next ping on.
  startPing = [this](const std::string& address) -> std::unique_ptr<PingProbe> {
    return std::make_unique<PlatformPing>(address, pingOptions);
  };
}

void InternetChecker::Describe(engine::Fields& f) { f("Timeout", Timeout)("addresses", addresses); }

std::shared_ptr<const NetworkAnswer> InternetChecker::CheckNetwork() {
  auto answer = std::make_shared<NetworkAnswer>();
  engine::Network* network = engine::Engine::Current().platform().network.get();
  if (!network || network->reachability() == engine::Reachability::NotReachable) {
    // With no network the answer is already complete on return, and no routine starts.
    answer->done = true;
    return answer;
  }
  engine::Routine routine = CheckPing(answer);
  StartRoutine(std::move(routine));
  return answer;
}

engine::Routine InternetChecker::CheckPing(std::shared_ptr<NetworkAnswer> answer) const {
  // Whole waits the budget allows, counted so that 1.0 s gives exactly ten.
  int waitsLeft = Timeout > 0 ? static_cast<int>(std::ceil(Timeout / kWait - 1e-4f)) : 0;
  // The routine suspends inside the loop, so iterating over the member itself would break if
  // addresses changed meanwhile.
  const std::vector<std::string> list = addresses;  // as it stood when the check began
  for (const std::string& address : list) {
    std::unique_ptr<PingProbe> ping = startPing(address);
    // The count carries over between addresses: a Timeout of 0.25 gives three waits, and if the
    // first address uses two, one is left for the rest.
    while (!ping->isDone() && waitsLeft > 0) {
      --waitsLeft;
      co_await engine::Wait(kWait);
    }
    if (ping->answered()) {
      answer->online = true;
      break;
    }
  }
  // Set last, because waiting code reads online as soon as it sees done.
  answer->done = true;
}
