// NativeAdAdmob: a native ad view for AdMob that a scene places. It finds its unit, registers with the AdMob
// adapter and asks for a load every refresh interval; with no AdMob binding it never receives content.
// NativeAdBanner is the component of the native banner template: its content slots.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "sdk/config/sdk_data.h"

namespace Nerav {

class AdmobManager;

class NativeAdBanner : public engine::Component {
 public:
  engine::Ref<engine::Transform> adIcon, adHeadline, adDescription, adChoiceIcon, buttonCTA, advertiser;
  void Describe(engine::Fields& f) override;
};

class NativeAdAdmob : public engine::Component {
 public:
  float TIMEOUT_LOAD = 90;
  std::string adName;
  // The content slots, which an AdMob binding fills.
  engine::Ref<engine::GameObject> adIconTexture;
  engine::Ref<engine::Text> adHeadline;
  engine::Ref<engine::Text> adDescription;
  engine::Ref<engine::RawImage> adChoiceIcon;
  engine::Ref<engine::GameObject> adButtonCTA;
  engine::Ref<engine::Text> adAdvertiserText;
  bool isShowOnStart = true;

  const std::string& AdName() const { return adName; }
  std::string AdUnitId() const { return adUnitValue_ ? adUnitValue_->adUnitId : ""; }
  bool IsAutoLoad() const { return adUnitValue_ && !adUnitValue_->isManualLoad; }
  int TimeRefresh() const { return adUnitValue_ ? adUnitValue_->TimeRefresh() : 18; }
  bool IsLoaded() const { return false; }
  bool IsShow() const;

  void SetContext(engine::Ref<AdmobManager> context) { context_ = context; }
  void Initialization();
  void LoadAd();
  void ShowAd();
  void HideAd();
  void FillNativeAd();
  void CreateAdLoader() {}

  void Start() override { Initialization(); }
  void Update() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;

  float countTimeRefresh() const { return countTimeRefresh_; }

 private:
  std::optional<Data::AdUnitValue> adUnitValue_;
  engine::Ref<AdmobManager> context_;
  float timeStartLoading_ = 0;
  bool isLoaded_ = false;
  bool isDestroyed_ = false;
  bool isShowing_ = false;
  float countTimeRefresh_ = 0;
  bool isInitialized_ = false;
};

}  // namespace Nerav
