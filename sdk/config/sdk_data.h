// The plain records and enumerations that pass between the SDK's parts and the game: ad units, rewards,
// catalogue products and the status values of advertising. Their numbers are fixed: stored data and the
// analytics vocabulary rely on them (an AdShowStatus is logged by its name).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"

namespace engine {
class Fields;
}

namespace Nerav {

ENGINE_ENUM(AdShowStatus, int32_t, ShowOK = 0, LoadFailed = 1, ShowFailed = 2, NoInternet = 3,
            AdNotAvailable = 4, RemoveAd = 5, AdUnitNotInit = 6, AdUnitNotExists = 7, NoMediation = 8,
            AdBusyLoading = 9, AdBusyShowing = 10, LoadTimeOut = 11, SDKNotInit = 12)
ENGINE_ENUM(AdNetwork, int32_t, None = 0, Admob = 1, Ironsource = 2, Applovin = 3)
ENGINE_ENUM(AdUnitType, int32_t, Banner = 0, Interstitial = 1, Video = 2, Native = 3, OpenAd = 4,
            NativeCustom = 5)
ENGINE_ENUM(AdUnitSize, int32_t, None = 0, Adaptive = 1, MREC = 2, Banner = 3, IABBanner = 4, Leaderboard = 5)
ENGINE_ENUM(AdUnitPosition, int32_t, Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4,
            BottomRight = 5, Center = 6, LeftCenter = 7, RightCenter = 8, Custom = 9)
ENGINE_ENUM(IapType, int32_t, Consumable = 0, NonConsumable = 1, Subscription = 2)
ENGINE_ENUM(IapPayoutType, int32_t, HardConsume = 0, SoftConsume = 1, RemoveAds = 2, Item = 3, Other = 4)
ENGINE_ENUM(GoogleCmpDebugGeography, int32_t, Disabled = 0, EEA = 1, NotEEA = 2)

namespace Data {

// One advertising unit of the settings.
struct AdUnitValue {
  std::string name;
  std::string adUnitId;
  AdUnitType type = AdUnitType::Banner;
  AdUnitSize size = AdUnitSize::None;
  AdUnitPosition position = AdUnitPosition::Top;
  int32_t x = 0;
  int32_t y = 0;
  bool isCollapsible = false;
  bool isManualLoad = false;
  bool isShowAfterLoaded = true;
  int32_t timeRefresh = 0;
  bool isSupportNotch = false;

  // The banner refresh interval, never below 10 seconds.
  int32_t TimeRefresh() const { return timeRefresh <= 10 ? 10 : timeRefresh; }
  AdUnitValue Clone() const { return *this; }
  void Describe(engine::Fields& f);
};

// The reward of a rewarded advertisement.
struct AdRewarded {
  AdRewarded(std::string type, double amount) : Type(std::move(type)), Amount(amount) {}
  std::string Type;
  double Amount = 0;
};

struct IapPayout {
  IapPayoutType type = IapPayoutType::HardConsume;
  std::string subType;
  uint32_t quantity = 0;
  std::string data;
  void Describe(engine::Fields& f);
};

// One catalogue product. The store knows it by PackageId, and reports purchases under that id.
struct IapItem {
  std::string id;
  IapType type = IapType::Consumable;
  std::string price;
  std::string title;
  std::vector<IapPayout> payouts;
  std::string googleId;
  std::string googlePrice;
  std::string appleId;
  std::string applePrice;

  const std::string& PackageId() const;
  const std::string& PackagePrice() const;
  void Describe(engine::Fields& f);
};

}  // namespace Data
}  // namespace Nerav
