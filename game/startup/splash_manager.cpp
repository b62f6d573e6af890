/*
 * Runs the first screen with one coroutine, LoadScene, and a per-frame Update. The coroutine loads
 * the next scene without letting it activate, waits for the advertising SDK and the app-open ad,
 * and only then releases the scene. The two share _percentLoad: the coroutine writes it and Update
 * copies it to the bar. The popup open ad is switched off in Start, before the coroutine begins,
 * and on again just before the scene is released.
 */
#include "game/startup/splash_manager.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/nerav_sdk.h"
#include "sdk/widgets/play_loading.h"

using Nerav::AdsManager;

namespace {
// The two shares add up to 1, so the ad phase starts where the scene phase ends. Times are in
// seconds.
constexpr float kSceneShare = 0.65f, kAdShare = 0.35f, kAdWait = 8, kCheckEvery = 1.5f;
}

// The same dots as the SDK's loading curtain.
std::string SplashManager::GenDots(int n) { return Nerav::PlayLoading::GenDots(n); }

// Taking the shorter and longer side makes the answer the same in both orientations. 2048 by 1536
// gives 1.33, a tablet; 1920 by 1080 gives 1.78, a phone. A zero size returns false before the
// division.
bool MultiScreen::IsTablet(int width, int height) {
  const int shorter = std::min(width, height), longer = std::max(width, height);
  return shorter > 0 && float(longer) / float(shorter) < 1.65f;
}

bool MultiScreen::IsIPad() {
  auto& screen = engine::Engine::Current().platform().screen;
  if (!screen) return false;
  return IsTablet(screen->size().x, screen->size().y);
}

void SplashManager::Describe(engine::Fields& f) {
  f("_loadingFill", _loadingFill)("_loadingText", _loadingText)("_loadingPopup", _loadingPopup);
  f("_canvasScaler", _canvasScaler);
}

void SplashManager::Awake() { engine::Engine::Current().SetTargetFrameRate(60); }

void SplashManager::Start() {
  const bool tablet = MultiScreen::IsIPad();
  if (_canvasScaler) _canvasScaler->matchWidthOrHeight = tablet ? 1.0f : 0.0f;
  if (_loadingPopup && _loadingPopup->transform().childCount() > 0) {
    const float scale = tablet ? 1.25f : 1.0f;
    _loadingPopup->transform().GetChild(0)->SetLocalScale({scale, scale, 0});
  }
  if (_loadingFill) _loadingFill->fillAmount = 0;
  AdsManager::SetIsCanShowPopupOpenAd(false);
  StartRoutine(LoadScene());
}

void SplashManager::Update() {
  if (_loadingFill) _loadingFill->fillAmount = _percentLoad;
  _timeCheck += engine::Time::deltaTime();
  if (_timeCheck <= 0.5f) return;
  // The count starts at 3, so the first step shows one dot, then two, three and one again.
  _numDot = _numDot >= 3 ? 1 : _numDot + 1;
  if (_loadingText) _loadingText->SetText("Loading" + GenDots(_numDot));
  _timeCheck = 0;
}

// Does nothing while an ad is loading or already loaded, so the loops below can call it repeatedly
// without stacking requests.
void SplashManager::RetryOpenAd(bool wanted) const {
  if (wanted && AdsManager::IsInitialized() && !AdsManager::OpenAd::IsLoading() &&
      !AdsManager::OpenAd::IsLoaded())
    AdsManager::OpenAd::Load(false);
}

engine::Routine SplashManager::LoadScene() {
  co_await engine::NextFrame();
  const double started = engine::Time::realtimeSinceStartup();
  std::shared_ptr<engine::SceneLoad> load = engine::SceneManager::Current().LoadSceneAsync(1);
  if (load) load->allowSceneActivation = false;
  const bool firstOpenWithout =
      Nerav::NeravSDK::IsFirstOpen() && !Nerav::DataSdkManager::IsOpenAdShowInFirstOpen();
  const bool wanted = !firstOpenWithout && !Nerav::DataSdkManager::IsRemoveOpenAd();
  float check = 0;
  // A progress of 0.9 counts as fully loaded here, so 0.45 puts the bar at 0.325. A null or failed
  // load leaves the loop at once and goes on to the ad phase.
  while (load && load->progress() < 0.9f && !load->failed()) {
    _percentLoad = load->progress() / 0.9f * kSceneShare;
    check += engine::Time::deltaTime();
    if (check > kCheckEvery) {
      RetryOpenAd(wanted);
      check = 0;
    }
    co_await engine::NextFrame();
  }
  _percentLoad = kSceneShare;
  float waited = 0;
  while (true) {
    co_await engine::NextFrame();
    const float dt = engine::Time::deltaTime();
    check += dt;
    waited += dt;
    _percentLoad = kSceneShare + kAdShare * std::min(waited / kAdWait, 1.0f);
    // The exit test below runs only once check has passed 1.5 s, so the wait can overrun 8 s by a
    // little. When no ad is wanted, an initialized SDK is enough to leave.
    if (check <= kCheckEvery) continue;
    RetryOpenAd(wanted);
    const bool ready = AdsManager::IsInitialized() && (!wanted || AdsManager::OpenAd::IsLoaded());
    if (waited > kAdWait || ready) break;
    check = 0;
  }
  _percentLoad = 0.99f;
  if (_loadingFill) _loadingFill->fillAmount = _percentLoad;
  co_await engine::NextFrame();
  if (wanted && AdsManager::OpenAd::IsLoaded()) {
    AdsManager::OpenAd::Show();
    co_await engine::WaitRealtime(1.5f);
  }
  AdsManager::SetIsCanShowPopupOpenAd(true);
  if (load) load->allowSceneActivation = true;
  // The duration is cut to whole seconds: 6.9 is sent as 6.
  Nerav::AnalyticsManager::LogEvent(
      "loading_end", "duration", Nerav::ParamValue(int32_t(engine::Time::realtimeSinceStartup() - started)),
      true, {}, {}, true);
}
