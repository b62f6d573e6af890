// NetworkManager: before its first frame, checks once whether the device is online (through the
// InternetChecker on its own object, added when missing) and keeps the answer in IsOnline.
#pragma once

#include "engine/scene/component.h"
#include "framework/network/internet_checker.h"
#include "framework/registry/game_framework_component.h"

class NetworkManager : public GameFrameworkComponent {
 public:
  bool IsOnline = false;  // false until the check answers true
  engine::Ref<InternetChecker> internetChecker() const { return checker_; }

  void Start() override;

 private:
  engine::Routine AwaitCheck(std::shared_ptr<const NetworkAnswer> answer);
  engine::Ref<InternetChecker> checker_;
};
