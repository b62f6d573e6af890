// The attribution service with its ad-revenue module, and the social SDK.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Nerav {

using TextValues = std::vector<std::pair<std::string, std::string>>;  // in insertion order

// Receives the attribution service's conversion-data callbacks.
class AttributionReceiver {
 public:
  virtual ~AttributionReceiver() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void SetDebugLog(bool debug) = 0;
  // The developer key is a secret: a service never writes it anywhere.
  virtual void Init(const std::string& devKey, const std::string& appId, AttributionReceiver* receiver) = 0;
  virtual void EnableTcfDataCollection(bool enable) = 0;
  virtual void Start() = 0;
  virtual void StartAdRevenue() = 0;
  virtual void SetAdRevenueDebugLog(bool debug) = 0;
  virtual void SendEvent(const std::string& name, const TextValues& values) = 0;
  // mediationCode: 1 AdMob, 2 IronSource, 3 AppLovin MAX, 12 custom mediation.
  virtual void LogAdRevenue(const std::string& monetizationNetwork, int mediationCode, double revenue,
                            const std::string& currency, const TextValues& extras) = 0;
  // A tagged line in the service's own log.
  virtual void Log(const std::string& tag, const std::string& text) = 0;
};

class SocialService {
 public:
  virtual ~SocialService() = default;
  virtual bool IsInitialized() const = 0;
  // onHide(isGameShown) tells when the service covers the game and when it gives it back.
  virtual void Init(std::function<void()> done, std::function<void(bool isGameShown)> onHide) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserIdCollection(bool enable) = 0;
};

// The maker's native plugin that answers the height of an adaptive banner.
class BannerHeightPlugin {
 public:
  virtual ~BannerHeightPlugin() = default;
  virtual float AdaptiveBannerHeight(int widthDp, bool isPortrait) = 0;
};

}  // namespace Nerav
