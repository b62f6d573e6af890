// Helpers for the advertising tests: the SDK started on the local services, reading what analytics received.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/ads/ads_manager.h"
#include "sdk/ads/applovin_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk_tests {

class AdsTest : public SdkTest {
 protected:
  // Starts the SDK and waits until the ads are ready.
  void StartAds() {
    MakeSdk();
    ASSERT_TRUE(RunUntil([] { return Nerav::AdsManager::IsInitialized(); }));
  }
  Nerav::ApplovinManager& Applovin() { return Get<Nerav::ApplovinManager>(); }
  Nerav::LocalMediation& Mediation() { return Services().localMediation(); }
  // Every unit of the shipped settings loads only when asked.
  void ManualLoadOnly() {
    for (Nerav::Data::AdUnitValue& unit : Settings().APPLOVIN_AD_UNIT) unit.isManualLoad = true;
  }

  // The analytics back end's events, in the order it received them.
  std::vector<nlohmann::json> FirebaseEvents(const std::string& name = "") {
    std::vector<nlohmann::json> events;
    std::ifstream in(t.dataFolder() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json l = nlohmann::json::parse(line);
      if (l["provider"] == "firebase" && (name.empty() || l["event"] == name)) events.push_back(l);
    }
    return events;
  }
  std::vector<std::string> FirebaseEventNames() {
    std::vector<std::string> names;
    for (const nlohmann::json& e : FirebaseEvents()) names.push_back(e["event"]);
    return names;
  }
};

}  // namespace sdk_tests
