#include "sdk/utility/sdk_utils.h"

#include "engine/engine.h"

namespace Nerav::Utilities {

engine::Reachability SdkUtils::InternetReachability() {
  if (!engine::World::HasCurrent()) return engine::Reachability::NotReachable;
  const engine::Network* network = engine::Engine::Current().platform().network.get();
  return network ? network->reachability() : engine::Reachability::NotReachable;
}

std::string SdkUtils::GetInternetString() {
  switch (InternetReachability()) {
    case engine::Reachability::ViaLocalArea:
      return "Wifi";
    case engine::Reachability::ViaCarrier:
      return "Carrier";
    default:
      return "NoConnection";
  }
}

std::filesystem::path SdkUtils::DataFolder() { return engine::Engine::Current().platform().folders.data; }

// The platform clock itself, not the frame's stamp: a return from the background must see the time of the
// return, before any frame has run.
float SdkUtils::Now() {
  if (!engine::World::HasCurrent()) return 0.0f;
  engine::ClockSource* clock = engine::Engine::Current().platform().clock.get();
  return clock ? static_cast<float>(clock->Now()) : static_cast<float>(engine::Time::realtimeSinceStartup());
}

engine::Routine SdkUtils::ActionWrapper(std::function<void()> action) {
  if (action) action();
  co_await engine::NextFrame();
}

}  // namespace Nerav::Utilities
