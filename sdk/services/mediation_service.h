// The ad-mediation service: one SDK that loads and shows every ad format and reports what happened through
// a listener. Events may arrive on any thread; the adapter hands them to the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace Nerav {

ENGINE_ENUM(MediationFormat, int32_t, AppOpen, Banner, MRec, Interstitial, Rewarded)

// The service's error codes; a code without a name here is written as its number.
ENGINE_ENUM(MediationErrorCode, int32_t, Unspecified = -1, NoFill = 204, AdLoadFailed = -5001,
            NetworkError = -1000, NetworkTimeout = -1001, NoNetwork = -1009, FullscreenAdAlreadyShowing = -23,
            FullscreenAdNotReady = -24, DontKeepActivitiesEnabled = -5602)

// The service's screen positions of a banner view, in its own numbering.
ENGINE_ENUM(MediationBannerPosition, int32_t, TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3,
            CenterLeft = 4, CenterRight = 5, BottomLeft = 6, BottomCenter = 7, BottomRight = 8)

struct MediationAdInfo {
  std::string adUnitId;
  std::string format;       // "INTER", "REWARDED", "BANNER", "MREC", "APPOPEN"
  std::string networkName;  // the network that filled the ad
  std::string placement;
  double revenue = 0;  // US dollars
  int64_t latencyMillis = 0;
};

struct MediationNetworkResponse {
  std::string networkName;
  MediationErrorCode errorCode = MediationErrorCode::Unspecified;
};

struct MediationError {
  MediationErrorCode code = MediationErrorCode::Unspecified;
  std::string message;
  int64_t latencyMillis = 0;
  std::optional<std::vector<MediationNetworkResponse>> waterfall;
};

class MediationListener {
 public:
  virtual ~MediationListener() = default;
  virtual void OnSdkInitialized() = 0;
  virtual void OnAdLoaded(MediationFormat format, const MediationAdInfo& info) = 0;
  virtual void OnAdLoadFailed(MediationFormat format, const std::string& adUnitId,
                              const MediationError& error) = 0;
  virtual void OnAdDisplayed(MediationFormat format, const MediationAdInfo& info) = 0;
  virtual void OnAdDisplayFailed(MediationFormat format, const MediationAdInfo& info,
                                 const MediationError& error) = 0;
  virtual void OnAdClicked(MediationFormat format, const MediationAdInfo& info) = 0;
  virtual void OnAdHidden(MediationFormat format, const MediationAdInfo& info) = 0;
  virtual void OnAdRevenuePaid(MediationFormat format, const MediationAdInfo& info) = 0;
  // A banner view opened to full screen, or closed again.
  virtual void OnAdExpanded(MediationFormat format, const MediationAdInfo& info) = 0;
  virtual void OnAdCollapsed(MediationFormat format, const MediationAdInfo& info) = 0;
  virtual void OnRewardReceived(const MediationAdInfo& info, const std::string& label, int amount) = 0;
};

class MediationService {
 public:
  virtual ~MediationService() = default;
  // The service keeps the listener for as long as it may raise events.
  virtual void SetListener(std::shared_ptr<MediationListener> listener) = 0;
  virtual void Initialize() = 0;
  virtual std::string CountryCode() const = 0;

  // App-open, interstitial and rewarded units.
  virtual void Load(MediationFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(MediationFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(MediationFormat format, const std::string& adUnitId) = 0;

  // Banner and MREC views: created once, then shown and hidden.
  virtual void CreateBanner(MediationFormat format, const std::string& adUnitId,
                            MediationBannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
  virtual void ShowBanner(MediationFormat format, const std::string& adUnitId) = 0;
  virtual void HideBanner(MediationFormat format, const std::string& adUnitId) = 0;
  // The height in dp of an adaptive banner of the given width (-1: the screen's width).
  virtual float AdaptiveBannerHeight(float width) const = 0;
};

}  // namespace Nerav
