// Mediation events raised on another thread are handed to the main thread at the adapter's door, in the
// order they were raised. Run under ThreadSanitizer with the "tsan" preset.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "sdk/analytics/analytics_manager.h"
#include "tests/sdk/ads_fixture.h"

namespace sdk_tests {
namespace {

using namespace Nerav;

// A mediation service that raises every event on a thread of its own, as a real one may.
class ThreadedMediation final : public MediationService {
 public:
  ~ThreadedMediation() override { Join(); }
  void SetListener(std::shared_ptr<MediationListener> listener) override { listener_ = std::move(listener); }
  void Initialize() override {
    Raise([](MediationListener& l) { l.OnSdkInitialized(); });
  }
  // Raises the events one after another on a second thread.
  void Raise(std::function<void(MediationListener&)> events) {
    Join();
    std::shared_ptr<MediationListener> listener = listener_;
    worker_ = std::thread([listener, events = std::move(events)] { events(*listener); });
  }
  void Join() {
    if (worker_.joinable()) worker_.join();
  }
  std::string CountryCode() const override { return "US"; }
  void Load(MediationFormat, const std::string&) override { loads.fetch_add(1); }
  bool IsReady(MediationFormat, const std::string&) const override { return false; }
  void Show(MediationFormat, const std::string&) override {}
  void CreateBanner(MediationFormat, const std::string&, MediationBannerPosition) override {}
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
  void ShowBanner(MediationFormat, const std::string&) override {}
  void HideBanner(MediationFormat, const std::string&) override {}
  float AdaptiveBannerHeight(float) const override { return 50; }

  std::atomic<int> loads{0};

 private:
  std::shared_ptr<MediationListener> listener_;
  std::thread worker_;
};

TEST_F(AdsTest, MediationThreadEventsReachTheMainThreadInOrder) {
  auto service = std::make_unique<ThreadedMediation>();
  ThreadedMediation& mediation = *service;
  Services().Set(std::unique_ptr<MediationService>(std::move(service)));
  ManualLoadOnly();
  MakeSdk();
  ASSERT_TRUE(RunUntil([] { return AdsManager::IsInitialized() && AnalyticsManager::IsInitialized(); }));

  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> callbackThreads;
  Applovin().LoadInterstitial("", false, 0, AdDoneCallback([&](AdShowStatus) {
                                callbackThreads.push_back(std::this_thread::get_id());
                              }));
  constexpr int kEvents = 200;
  mediation.Raise([](MediationListener& l) {
    for (int i = 0; i < kEvents; ++i) {
      MediationAdInfo info{"local-inter", "INTER", "Net", "", 0, int64_t{i} * 1000};
      if (i % 2 == 0) {
        l.OnAdLoadFailed(MediationFormat::Interstitial, info.adUnitId,
                         {MediationErrorCode::NoFill, "No Fill", int64_t{i} * 1000, std::nullopt});
      } else {
        l.OnAdLoaded(MediationFormat::Interstitial, info);
      }
    }
  });
  t.RunFrames(5);  // the main thread keeps running frames while the events come in
  mediation.Join();
  t.RunFrames(2);

  std::vector<int> order;
  for (const nlohmann::json& e : FirebaseEvents()) {
    const std::string name = e["event"];
    if (name == "ad_inters_load_failed" || name == "ad_inters_load_success") {
      order.push_back(std::stoi(e["params"]["duration"].get<std::string>()));
    }
  }
  ASSERT_EQ(order.size(), static_cast<size_t>(kEvents));
  for (int i = 0; i < kEvents; ++i) EXPECT_EQ(order[i], i);
  ASSERT_EQ(callbackThreads.size(), static_cast<size_t>(kEvents / 2)) << "every failure answers the load";
  for (const std::thread::id& id : callbackThreads) EXPECT_EQ(id, mainThread);
}

}  // namespace
}  // namespace sdk_tests
