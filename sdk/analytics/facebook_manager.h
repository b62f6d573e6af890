// FacebookManager: starts the social SDK, activates the app, stops game time while the social SDK covers the
// game, and switches its advertiser-id collection. It sends no events.
#pragma once

#include "sdk/utility/callbacks.h"
#include "sdk/utility/single_instance.h"

namespace Nerav {

class FacebookManager : public SingleInstance<FacebookManager> {
 public:
  void Awake() override { ClaimInstance(); }

  void Init(Action onInitialized = {});
  static void AddOnInitialized(Action callback);
  void SetIDFA(bool isEnable);
  // The social SDK's hide callback: game time stops while the game is hidden.
  void OnHideVesk(bool isGameShown);

  bool isInitialized() const { return isInitialized_; }
  bool IsInitCompleted() const;
  static bool IsEnable() { return true; }

 private:
  void OnInitComplete();

  bool isInitialized_ = false;
  ActionList onInitialized_;
};

}  // namespace Nerav
