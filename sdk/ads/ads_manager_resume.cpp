// The app-open ad on return from the background, shown behind the loading curtain. All times are real
// seconds since launch, all comparisons strict.
#include "engine/scene/world.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/remote_config.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/utility/sdk_utils.h"
#include "sdk/widgets/play_loading.h"

namespace Nerav {
namespace {
using Utilities::SdkUtils;
}

// A pause only stamps the time. The return measures how long the app was away from that stamp.
void AdsManager::OnApplicationPause(bool paused) {
  if (paused) {
    pauseBeginTime_ = SdkUtils::Now();
    return;
  }
  OnReturnFromBackground();
}

void AdsManager::OnReturnFromBackground() {
  const float now = SdkUtils::Now();
  // With the default of 15, a pause at 100 and a return at 115 give exactly 15, which is not
  // enough. A return at 115.5 passes.
  const auto interval = static_cast<float>(RemoteConfig::GetDouble("ad_openad_time_interval_show", 15));
  // The running flag keeps a second return from starting another routine behind the same curtain.
  // playLoading_ is tested here because LoadShowOpenAd uses it unchecked.
  const bool offered = !isCoroutineLoadShowOpenAdRunning_ && now - pauseBeginTime_ > interval &&
                       IsCanShowPopupOpenAd() && !DataSdkManager::IsRemoveOpenAd() &&
                       now - lastTimeCallShowFullScreenAd_ > 120 && !IAPManager::IsBuyingProduct() &&
                       playLoading_;
  if (offered) {
    isCoroutineLoadShowOpenAdRunning_ = true;
    engine::Routine routine = LoadShowOpenAd();
    StartRoutine(std::move(routine));
  }
  // Every return clears these, so a show time blocks only the first return after it.
  IAPManager::SetIsBuyingProduct(false);
  lastTimeCallShowFullScreenAd_ = -99999.0f;
}

engine::Routine AdsManager::LoadShowOpenAd() {
  constexpr float maxTime = 8;
  constexpr float maxPercent = 0.9f;
  BannerAllSize::PauseShowing();
  playLoading_->SetFill(0);
  playLoading_->gameObject().SetActive(true);
  const float start = SdkUtils::Now();
  // A value far in the past makes the first pass check at once.
  float lastCheck = -99999.0f;
  bool loaded = false;
  while (true) {
    const float now = SdkUtils::Now();
    const float elapsed = now - start;
    // Loads are requested at most about once a second and only in the first 5 of the 8 seconds. An
    // ad that becomes ready after that is picked up by the IsLoaded() call below the loop.
    if (now - lastCheck > 1 && maxTime - elapsed > 3) {
      if (!DataSdkManager::IsRemoveOpenAd() && !OpenAd::IsLoading() && !OpenAd::IsLoaded())
        OpenAd::Load(false);
      lastCheck = now;
      loaded = OpenAd::IsLoaded();
    }
    if (loaded || elapsed > maxTime) break;
    // At 4 seconds the bar stands at 4 / 8 * 0.9 = 0.45.
    playLoading_->SetFill(elapsed / maxTime * maxPercent);
    co_await engine::NextFrame();
  }
  playLoading_->SetFill(maxPercent);
  co_await engine::WaitRealtime(0.5f);
  if (OpenAd::IsLoaded()) {
    OpenAd::Show();
    co_await engine::WaitRealtime(1.0f);
  }
  playLoading_->SetFill(1);
  co_await engine::WaitRealtime(0.25f);
  playLoading_->gameObject().SetActive(false);
  BannerAllSize::UnpauseShowing();
  // Cleared last, so a return while the curtain is up cannot start a second routine.
  isCoroutineLoadShowOpenAdRunning_ = false;
}

}  // namespace Nerav
