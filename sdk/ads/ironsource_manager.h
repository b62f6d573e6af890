// IronsourceManager: the IronSource mediation adapter. It loads nothing here: it only reports itself ready,
// so that the ads facade can finish starting when the settings name IronSource.
#pragma once

#include "engine/scene/component.h"
#include "sdk/utility/callbacks.h"

namespace Nerav {

class IronsourceManager : public engine::Component {
 public:
  bool IsInitialized() const { return isInitialized_; }
  void SetIsInitialized(bool value) { isInitialized_ = value; }
  bool IsEnable() const { return false; }
  void AddOnInitialized(Action callback) { onInitialized_.Add(std::move(callback)); }
  // Calls the given callback at once (only that one, not the list).
  void Init(const Action& onInitialized);
  void InitAdUnit() {}

 private:
  bool isInitialized_ = false;
  ActionList onInitialized_;
};

}  // namespace Nerav
