// The adapter's analytics events (to the analytics back end only) and its revenue reports (to both).
#include <fmt/format.h>

#include "sdk/ads/applovin_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"

namespace Nerav {

void ApplovinManager::LogAdEvent(const std::string& eventName, Params paramValues, bool isParamHasNumber) {
  // A platform set by the caller wins. The parameters are taken by value, so the added entry stays
  // out of the caller's own set.
  if (!paramValues.Contains("ad_platform")) paramValues.Set("ad_platform", "MaxMediation");
  AnalyticsManager::LogAdEvent(eventName, &paramValues, isParamHasNumber);
}

void ApplovinManager::LogAdEvent(const std::string& eventName, const std::string& paramName,
                                 ParamValue paramValue, bool /*isParamHasNumber*/) {
  Params params;
  params.Set(paramName, std::move(paramValue));
  // The flag passed by the caller is ignored, and false is always handed on.
  LogAdEvent(eventName, std::move(params), /*isParamHasNumber=*/false);
}

std::string ApplovinManager::ErrorMessage(const MediationError& error) {
  return fmt::format("[Error {}] {}", engine::EnumName(error.code), error.message);
}

std::string ApplovinManager::GetErrWaterfallInfo(const MediationError* error) {
  // A null error or a missing waterfall gives an empty text, so load-failure handlers can pass
  // their error pointer straight in.
  if (!error || !error->waterfall) return "";
  std::string text;
  for (const MediationNetworkResponse& response : *error->waterfall) {
    // The comma goes in front of each entry except the first. Two responses from NetA and NetB
    // with codes X and Y give "NetA X,NetB Y".
    if (!text.empty()) text += ",";
    text += fmt::format("{} {}", response.networkName, engine::EnumName(response.errorCode));
  }
  return text;
}

void ApplovinManager::LogRevenue(const MediationAdInfo* info, const std::string& adUnitId) {
  // The ad unit id comes as a separate argument, so it can still be logged when info is null.
  if (!info) {
    Utilities::NeravLogger::LogError("ApplovinManager:LogRevenue: no ad information [AdUnitId: " + adUnitId +
                                     "]");
    return;
  }
  // Only negative amounts are refused. A revenue of 0 is reported like any other.
  if (info->revenue < 0) {
    Utilities::NeravLogger::LogError(
        fmt::format("ApplovinManager:LogRevenue: The value of Revenue is error {} [AdUnitId: {}, AdType: {}]",
                    info->revenue, adUnitId, info->format));
    return;
  }
  AnalyticsManager::LogAdRevenue(info->revenue, "USD", AdNetwork::Applovin, info->networkName, adUnitId,
                                 info->format, info->placement, Services::Current().mediation().CountryCode(),
                                 true, true);
}

}  // namespace Nerav
