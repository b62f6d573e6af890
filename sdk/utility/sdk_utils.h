// Small helpers of the SDK: the connection text, the network's reachability and the data folder of the
// running engine, and a one-step routine wrapper.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/network.h"
#include "engine/scene/routine.h"

namespace Nerav::Utilities {

class SdkUtils {
 public:
  // "Wifi", "Carrier" or "NoConnection", as the device reports its reachability now.
  static std::string GetInternetString();
  static engine::Reachability InternetReachability();
  static bool IsReachable() { return InternetReachability() != engine::Reachability::NotReachable; }
  // The player's data folder of the running engine.
  static std::filesystem::path DataFolder();
  // Real time since launch, in seconds, as the SDK measures its times.
  static float Now();
  // A routine that runs the action on its first step, yields once and ends.
  static engine::Routine ActionWrapper(std::function<void()> action);
};

}  // namespace Nerav::Utilities
