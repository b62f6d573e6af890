// LoadingAdsPopup: the purchase spinner. It opens on top of the popup that asked for it (that one stays
// open under it) and turns its wheel until the purchase's result hides it.
#pragma once

#include "framework/ui/popup.h"

class LoadingAdsPopup : public Zorv::Popup {
 public:
  engine::Ref<engine::Transform> _wheel;
  void Show() override;
  void Update() override;
  void Describe(engine::Fields& f) override;
};
