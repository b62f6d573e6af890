// GlobalManager: lives for the whole run from the first scene. It is the one place where bought products are
// granted (the purchase service's success listener), and it paces the interstitial advertisement between
// levels from six remote values.
//
// A grant is written to disk before the listener returns, and the purchase service completes the store's
// transaction only after that return: a kill at any moment leaves the purchase granted and saved, or still
// open with the store and delivered again at the next start, or both; then the purchase service's mark of
// the transaction, saved with the grant, keeps the second delivery from granting it again.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class GlobalManager : public engine::Component {
 public:
  static inline engine::Ref<GlobalManager> instance;
  // The live instance, made on the spot when a scene started without the first one.
  static GlobalManager& Instance();
  int lastNumWinShow = -999;  // CountPlayerStep when the last interstitial was shown

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnBuyPackSuccess(const std::string& packId, int quantity);
  // Asks for an interstitial at a level's end; onShowDone runs in every case (may be empty).
  static void ShowInterstitial(const std::string& placementName, const std::string& levelId,
                               engine::Delegate<void()> onShowDone);

  // Whether the game scene is the active one (grants then fly into the HUD's counter).
  static bool IsGameScene();

 private:
  void Grant(std::string_view productId, int quantity, bool inGame);
  void RefreshViews();
  void ListenForPurchases();

  bool listening_ = false;
};
