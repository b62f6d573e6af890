// LocalMediation: a mediation service that fills every request with a test ad, after the configured
// latency, and raises the service's whole sequence of events with revenue. What it shows (a full-screen ad
// under way, the banners on screen) is state that the test-ad overlay draws and closes; a rewarded ad earns
// its reward only when it is closed after kRewardSeconds.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sdk/local/local_scheduler.h"
#include "sdk/local/recent.h"
#include "sdk/local/services_config.h"
#include "sdk/services/mediation_service.h"

namespace Nerav {

class LocalMediation final : public MediationService {
 public:
  static constexpr double kRewardSeconds = 3.0;

  struct ShowingAd {
    MediationFormat format;
    std::string adUnitId;
    double shownAt;
  };
  struct BannerView {
    MediationFormat format;
    MediationBannerPosition position;
    bool loaded = false;
    bool visible = false;
  };

  // A request the service was given, as the records keep it.
  enum class Call { Load, Show, CreateBanner, ShowBanner, HideBanner };
  struct Request {
    Call call;
    MediationFormat format;
    std::string adUnitId;
  };
  static constexpr size_t kRequestsKept = 256;

  LocalMediation(LocalScheduler& scheduler, const ServicesConfig& config);

  void SetListener(std::shared_ptr<MediationListener> listener) override { listener_ = std::move(listener); }
  void Initialize() override;
  std::string CountryCode() const override { return config_.countryCode; }
  void Load(MediationFormat format, const std::string& adUnitId) override;
  bool IsReady(MediationFormat format, const std::string& adUnitId) const override;
  void Show(MediationFormat format, const std::string& adUnitId) override;
  void CreateBanner(MediationFormat format, const std::string& adUnitId,
                    MediationBannerPosition position) override;
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
  void ShowBanner(MediationFormat format, const std::string& adUnitId) override;
  void HideBanner(MediationFormat format, const std::string& adUnitId) override;
  float AdaptiveBannerHeight(float width) const override;

  // The full-screen ad on screen, if any, and how long until its reward is earned (0 once it is).
  const std::optional<ShowingAd>& showing() const { return showing_; }
  double RewardSecondsLeft() const;
  // The player closes the full-screen ad.
  void CloseShowing();
  const std::map<std::string, BannerView>& banners() const { return banners_; }
  // The latest requests, oldest first.
  const std::deque<Request>& requests() const { return requests_.items(); }

  static double RevenueOf(MediationFormat format);

 private:
  MediationAdInfo Info(MediationFormat format, const std::string& adUnitId) const;
  template <class F>
  void Raise(double delay, F event);
  // Offline or with no fill for the format, raises the load's failure after the latency and answers true.
  bool FailLoad(MediationFormat format, const std::string& adUnitId);

  LocalScheduler& scheduler_;
  const ServicesConfig& config_;
  std::shared_ptr<MediationListener> listener_;
  bool initialized_ = false;
  std::set<std::pair<MediationFormat, std::string>> ready_;
  std::optional<ShowingAd> showing_;
  std::map<std::string, BannerView> banners_;
  Recent<Request> requests_{kRequestsKept};
};

}  // namespace Nerav
