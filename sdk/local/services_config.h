// ServicesConfig: how the local services behave, from services.json in the data folder (optional). A file
// that cannot be read as such is one log line naming it and the cause, and the defaults hold.
//
//   {"offline": false,                          every service acts as if the device had no network
//    "remote": {"ad_inters_step": 3},           remote-configuration values the server would send
//    "latency": {"ads": 1.5, "analytics": 0.2, "remoteConfig": 0.5, "store": 0.4, "social": 0.1},
//    "noFill": ["Interstitial", "Rewarded", "AppOpen", "Banner", "MRec"],
//    "fail": ["analytics", "remoteFetch", "store", "purchase", "adDisplay"],
//    "deferPurchases": false,
//    "countryCode": "US"}
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "sdk/services/mediation_service.h"

namespace Nerav {

struct ServicesConfig {
  bool offline = false;
  std::map<std::string, std::string> remote;
  double adsLatency = 1.5;
  double analyticsLatency = 0.2;
  double remoteConfigLatency = 0.5;
  double storeLatency = 0.4;
  double socialLatency = 0.1;
  std::set<MediationFormat> noFill;
  std::set<std::string> failures;  // "analytics", "remoteFetch", "store", "purchase", "adDisplay"
  bool deferPurchases = false;
  std::string countryCode = "US";

  bool Fails(const std::string& what) const { return failures.count(what) > 0; }

  // The file's settings over the defaults; the defaults alone when it is missing or malformed.
  static ServicesConfig Load(const std::filesystem::path& file);
  static ServicesConfig Parse(const std::string& text, const std::string& fileName);
};

}  // namespace Nerav
