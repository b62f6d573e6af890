/*
 * Decides what load, show and hide requests do to the ad unit records before any ad network takes
 * part. The load and show requests defined here test the remove-ads setting first, then
 * reachability or a time-out where one applies, and end in an answered callback, a stored callback
 * or a change on screen. The native record does the most: its constructor queues the making of its
 * view, and isShowing_ carries the wanted state until that view exists. The banner's size type
 * converts between a reference canvas and the current screen.
 */
#include "sdk/ads/admob_units.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "sdk/ads/admob_manager.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/native_ad_admob.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/keys.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/screen_utils.h"
#include "sdk/utility/sdk_utils.h"

namespace Nerav {
namespace {
using Utilities::NeravLogger;
using Clock = std::chrono::system_clock;
}  // namespace

AdmobUnit::AdmobUnit(AdmobManager* context, std::optional<Data::AdUnitValue> unit, bool required)
    : context_(context), unit_(std::move(unit)) {
  // Native records pass false and may live without a unit, so AdName tests unit_. The banner
  // relies on this throw and reads unit_ directly.
  if (required && !unit_) throw std::invalid_argument("AdUnitValue cannot be null");
}

const std::string& AdmobUnit::AdName() const {
  // The result is a reference, so the fallback must outlive the call; a local string would leave
  // it dangling.
  static const std::string none;
  return unit_ ? unit_->name : none;
}

AdmobOpenAd::AdmobOpenAd(AdmobManager* context, std::optional<Data::AdUnitValue> unit)
    : AdmobUnit(context, std::move(unit)), expireTime_(Clock::now() + TIME_EXPIRED) {}

// The base constructor runs first, so a missing unit throws there before unit_ is dereferenced for
// the backup.
AdmobBanner::AdmobBanner(AdmobManager* context, std::optional<Data::AdUnitValue> unit)
    : AdmobUnit(context, std::move(unit)), adUnitValueBackup_(unit_->Clone()) {}

// The order is width, height, canvas width, canvas height. Conversions scale by canvas height
// alone: on a screen 1600 pixels high, Banner is 260 * 1600 / 800 = 520 pixels wide and 40 * 1600
// / 800 = 80 high.
const AdmobBanner::AdSizeEditor AdmobBanner::AdSizeEditor::Banner{260, 40, 1280, 800};
const AdmobBanner::AdSizeEditor AdmobBanner::AdSizeEditor::MediumRectangle{322, 270, 2160, 1080};
const AdmobBanner::AdSizeEditor AdmobBanner::AdSizeEditor::IABBanner{675, 85, 2690, 1440};
const AdmobBanner::AdSizeEditor AdmobBanner::AdSizeEditor::Leaderboard{1050, 130, 2690, 1440};
const AdmobBanner::AdSizeEditor AdmobBanner::AdSizeEditor::Adaptive{0, 100, 2690, 1440};

namespace {
glm::vec2 ScreenPixels() {
  const glm::vec2 pixels(Utilities::ScreenMetrics::Current().size);
  return pixels;
}
}  // namespace

float AdmobBanner::AdSizeEditor::WidthInPixel() const {
  return width_ < 0 ? ScreenPixels().x : width_ * ScreenPixels().y / canvasHeight_;
}
float AdmobBanner::AdSizeEditor::HeightInPixel() const { return height_ * ScreenPixels().y / canvasHeight_; }
float AdmobBanner::AdSizeEditor::ConvertDpToPixel(float p) const {
  return ScreenPixels().y * p / canvasHeight_;
}
float AdmobBanner::AdSizeEditor::ConvertPixelToDp(float p) const {
  return canvasHeight_ * p / ScreenPixels().y;
}

int AdmobBanner::ConvertPixelToDpInAdWorld(float size) {
  return Utilities::ScreenUtils::ConvertPixelToDp(size);
}
int AdmobBanner::ConvertDpToPixelInAdWorld(float size) {
  return Utilities::ScreenUtils::ConvertDpToPixel(size);
}

void AdmobInterstitial::ShowAd(const AdDoneCallback& callback) {
  if (DataSdkManager::IsRemoveInters()) return callback(AdShowStatus::RemoveAd);
  if (!IsLoaded()) {
    NeravLogger::Log("AdmobManager:Interstitial:" + AdName() + ": Interstitial ad is not ready yet");
    callback(AdShowStatus::AdNotAvailable);
  }
}

void AdmobInterstitial::LoadAndShow(int /*timeOutLoad*/, AdDoneCallback callback) {
  // ShowAd repeats the test and answers RemoveAd, so that reply is made in one place.
  if (DataSdkManager::IsRemoveInters()) return ShowAd(callback);
  if (!Utilities::SdkUtils::IsReachable()) return callback(AdShowStatus::NoInternet);
  onShowDoneCallBack_ = std::move(callback);  // the binding loads, gives up after the time-out, and shows
}

void AdmobRewardedVideo::LoadAndShow(int /*timeOutLoad*/, RewardDoneCallback callback) {
  if (DataSdkManager::IsRemoveReward()) return ShowAd(std::move(callback));
  if (!Utilities::SdkUtils::IsReachable()) return callback(AdShowStatus::NoInternet, std::nullopt);
  onRewardDoneCallBack_ = std::move(callback);
}

AdmobNative::AdmobNative(AdmobManager* context, std::optional<Data::AdUnitValue> unit)
    : AdmobUnit(context, std::move(unit), false) {
  CreateNativeObject();
}

// The view is made through the main-thread queue, a frame or more after the record.
void AdmobNative::CreateNativeObject() {
  engine::Ref<engine::GameObject> prefab = AdsManager::NativeBannerPrefab();
  engine::Transform* canvas = AdsManager::NeravCanvas();
  if (!prefab || !canvas) return;
  const engine::Ref<engine::Transform> parent(canvas);
  const engine::Ref<AdmobManager> owner = context_;
  // Held weakly, so a record destroyed before the queued step runs is skipped instead of being
  // reached through a stale pointer. self_ is already set, because member initializers run before
  // the constructor's body.
  const std::weak_ptr<AdmobNative*> record = self_;
  engine::World::Current().mainThread().Post([record, prefab, parent, owner] {
    const std::shared_ptr<AdmobNative*> self = record.lock();
    if (!self || !owner || !prefab || !parent) return;
    AdmobNative& native = **self;
    engine::Ref<engine::GameObject> copy = engine::Instantiate(*prefab, parent.get());
    if (!copy) return;
    native.nativeObject_ = copy->GetComponent<NativeAdBanner>();
    // A show or hide requested before the view existed changed only isShowing_; it takes effect
    // here.
    copy->SetActive(native.isShowing_);
  });
}

void AdmobNative::LoadAd() {
  if (DataSdkManager::IsRemoveNative()) return;
  // An empty start time counts as never, so the first call passes. After a load starts, a call 89
  // seconds later is refused and one at 90 seconds goes through.
  if (WithinSince(timeStartLoading_, TIMEOUT_LOAD)) {
    NeravLogger::Log("AdmobManager:Native:" + AdName() +
                     ": Native ad is still loading. Do not create additional ad load request");
    return;
  }
  timeStartLoading_ = Clock::now();
  NeravLogger::Log("AdmobManager:Native:" + AdName() + ": Loading native ad");
  if (DataSdkManager::ANALYTICS_HIGH_MODE_ACTIVE())
    AdmobManager::LogAdEvent(std::string(Keys::Event::AdNativeLoad), "name", AdName(),
                             /*isParamHasNumber=*/false);
}

void AdmobNative::ShowAd() {
  if (DataSdkManager::IsRemoveNative()) return;
  if (isShowing_) {
    NeravLogger::Log("AdmobManager:Native:" + AdName() + ": Native ad ad was shown before");
    return;
  }
  SwitchDisplayAd(true);
  NeravLogger::Log("AdmobManager:Native:" + AdName() + ": Show native ad");
  // The view is switched on before this test, so a stale or missing ad does not delay it. With no
  // unit the refresh span is 10 seconds.
  if (!WithinSince(lastTimeShow_, std::chrono::seconds(TimeRefresh()))) {
    NeravLogger::Log("AdmobManager:Native:" + AdName() + ": Native ad is not ready yet");
    LoadAd();
  }
}

// The SDK canvas's camera draws only the native banner, so it goes on and off with it.
void AdmobNative::SwitchDisplayAd(bool isShow) {
  // Recorded before the view is looked for, since the queued creation step reads it when the view
  // is still to come.
  isShowing_ = isShow;
  if (nativeObject_) nativeObject_->gameObject().SetActive(isShow);
  engine::Transform* canvas = AdsManager::NeravCanvas();
  if (!canvas) return;
  const engine::Ref<engine::Canvas> sdkCanvas = canvas->gameObject().GetComponent<engine::Canvas>();
  if (sdkCanvas && sdkCanvas->worldCamera) sdkCanvas->worldCamera->gameObject().SetActive(isShow);
}

// Has no remove-ads test, unlike ShowAd, so a banner already on screen can still be hidden after
// native ads are removed.
void AdmobNative::HideAd() {
  NeravLogger::Log("AdmobManager:Native:" + AdName() + ": Hide native ad");
  SwitchDisplayAd(false);
}

void AdmobNative::DestroyAd() {
  NeravLogger::Log("AdmobManager:Native:" + AdName() + ": Destroying native ad");
  isDestroyed_ = true;
}

}  // namespace Nerav
