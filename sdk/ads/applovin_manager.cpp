// The adapter's core: the unit registry, the service's start and the look-ups.
#include "sdk/ads/applovin_manager.h"

#include "engine/scene/world.h"
#include "sdk/ads/mediation_door.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;

// An empty name means the first unit in settings order, while an unknown name gives null. With
// units A and B, \"\" finds A, \"B\" finds B and \"C\" finds null. If two units share a name, the
// earlier one is found. The return type is only worked out at compile time, so front() isn't run
// there on an empty list.
template <class List>
auto FirstByName(const List& units, const std::string& adName) -> decltype(units.front().get()) {
  if (units.empty()) return nullptr;
  if (adName.empty()) return units.front().get();
  for (const auto& unit : units) {
    if (unit->unit().name == adName) return unit.get();
  }
  return nullptr;
}

// Unlike the search by name, an empty id has no special meaning: it is compared like any other, so
// an event without a known id isn't pinned on the first unit.
template <class List>
auto FirstByUnitId(const List& units, const std::string& adUnitId) -> decltype(units.front().get()) {
  for (const auto& unit : units) {
    if (unit->unit().adUnitId == adUnitId) return unit.get();
  }
  return nullptr;
}

}  // namespace

void ApplovinManager::Awake() { InitAdUnit(); }

// The door exists only once Init has run. It is shut, not just released, because the service was
// given it as listener too.
void ApplovinManager::OnDestroy() {
  if (door_) door_->Shut();
}

// Rebuilds the unit lists from the settings. Clearing them destroys the old units, so unit
// pointers taken from the look-ups earlier mustn't be used after this call.
void ApplovinManager::InitAdUnit() {
  bannerAdList_.clear();
  mrecAdList_.clear();
  interAdList_.clear();
  videoAdList_.clear();
  for (const Data::AdUnitValue& value : DataSdkManager::APPLOVIN_AD_UNITS()) {
    // Each unit gets its own constant copy of the settings value, so it doesn't depend on the
    // settings list staying alive.
    auto unit = std::make_shared<const Data::AdUnitValue>(value);
    switch (value.type) {
      case AdUnitType::Banner:
        // Banners and MRECs have the same type in the settings; the size decides which list the
        // unit joins.
        BannerList(value.size == AdUnitSize::MREC).push_back(std::make_unique<BannerUnit>(unit));
        break;
      case AdUnitType::Interstitial:
        interAdList_.push_back(std::make_unique<FullscreenUnit>(FullscreenFormat::Interstitial(), unit));
        break;
      case AdUnitType::Video:
        videoAdList_.push_back(std::make_unique<FullscreenUnit>(FullscreenFormat::Rewarded(), unit));
        break;
      case AdUnitType::OpenAd:
        openAd_ = std::make_unique<OpenAdUnit>(unit);
        break;  // the last one wins
      default:
        break;  // native units are not this adapter's
    }
  }
}

// Starts the service; the rest follows in OnSdkInitializedEvent. A repeated call reuses the
// existing door.
void ApplovinManager::Init(Action onInitialized) {
  if (onInitialized) onInitialized_.Add(std::move(onInitialized));
  NeravLogger::Log("ApplovinManager: Initializing");
  if (!door_)
    door_ = std::make_shared<MediationDoor>(engine::World::Current().mainThread(),
                                            engine::Ref<ApplovinManager>(this));
  MediationService& service = Services::Current().mediation();
  // The listener is set before Initialize, so that an early event from the service has somewhere
  // to go.
  service.SetListener(door_);
  service.Initialize();
}

void ApplovinManager::OnSdkInitializedEvent() {
  // Set before the callbacks run, so one that asks IsInitialized gets true. The callbacks come
  // before the format starts and can still prepare things ahead of the first automatic loads.
  isInitialized_ = true;
  if (!onInitialized_.Empty()) onInitialized_.Invoke();
  InitializeOpenAd();
  InitializeBannerAd();
  InitializeMRecAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
}

float ApplovinManager::GetAdaptiveBannerHeight(float width) const {
  return Services::Current().mediation().AdaptiveBannerHeight(width);
}

BannerUnit* ApplovinManager::GetBannerByName(const std::string& n) const {
  return FirstByName(bannerAdList_, n);
}
BannerUnit* ApplovinManager::GetMRecByName(const std::string& n) const { return FirstByName(mrecAdList_, n); }
FullscreenUnit* ApplovinManager::GetInterByName(const std::string& n) const {
  return ByName(interAdList_, n);
}
FullscreenUnit* ApplovinManager::GetVideoByName(const std::string& n) const {
  return ByName(videoAdList_, n);
}
BannerUnit* ApplovinManager::GetBannerByUnitId(const std::string& id) const {
  return FirstByUnitId(bannerAdList_, id);
}
BannerUnit* ApplovinManager::GetMRecByUnitId(const std::string& id) const {
  return FirstByUnitId(mrecAdList_, id);
}
FullscreenUnit* ApplovinManager::GetInterByUnitId(const std::string& id) const {
  return ByUnitId(interAdList_, id);
}
FullscreenUnit* ApplovinManager::GetVideoByUnitId(const std::string& id) const {
  return ByUnitId(videoAdList_, id);
}

// Searches banners first and MRECs second, so an id present in both lists gives the banner. Null
// means neither has it.
BannerUnit* ApplovinManager::GetBannerMRecByUnitId(const std::string& adUnitId) const {
  BannerUnit* banner = GetBannerByUnitId(adUnitId);
  return banner ? banner : GetMRecByUnitId(adUnitId);
}

FullscreenUnit* ApplovinManager::ByName(const UnitList& units, const std::string& adName) {
  return FirstByName(units, adName);
}
FullscreenUnit* ApplovinManager::ByUnitId(const UnitList& units, const std::string& adUnitId) {
  return FirstByUnitId(units, adUnitId);
}

}  // namespace Nerav
