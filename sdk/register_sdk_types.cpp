/*
 * Ties SDK classes to text names in the engine's type registry, in one straight run of calls with
 * no conditions and no state of its own. All of them share a single namespace string, and one
 * entry also exposes a method by name.
 */
#include "sdk/register_sdk_types.h"

#include "engine/assets/types.h"
#include "sdk/ads/admob_manager.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/applovin_manager.h"
#include "sdk/ads/ironsource_manager.h"
#include "sdk/ads/native_ad_admob.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/facebook_manager.h"
#include "sdk/config/data_sdk_manager.h"
#include "sdk/config/remote_config.h"
#include "sdk/nerav_sdk.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/utility/sdk_timer.h"
#include "sdk/widgets/banner_background.h"
#include "sdk/widgets/other_games.h"
#include "sdk/widgets/play_loading.h"

namespace Nerav {

void RegisterSdkTypes() {
  using engine::Types;
  const std::string space = "Nerav";
  // The quoted name is separate from the C++ class name: renaming the class leaves it as it was,
  // while changing the text breaks data that still uses the old name.
  Types::Register<SdkSettings>("SdkSettings", space);
  Types::Register<RemoteConfigDefaultSettings>("RemoteConfigDefaultSettings", space);
  Types::Register<DataSdkManager>("DataSdkManager", space);
  Types::Register<NeravSDK>("NeravSDK", space);
  Types::Register<ATTrackingManager>("ATTrackingManager", space);
  Types::Register<GoogleCMPManager>("GoogleCMPManager", space);
  Types::Register<Timer>("Timer", space);
  Types::Register<AnalyticsManager>("AnalyticsManager", space);
  Types::Register<FirebaseManager>("FirebaseManager", space);
  Types::Register<AppsflyerManager>("AppsflyerManager", space);
  Types::Register<FacebookManager>("FacebookManager", space);
  Types::Register<RemoteConfig>("RemoteConfig", space);
  Types::Register<IAPManager>("IAPManager", space);
  Types::Register<IAPVesk>("IAPVesk", space);
  Types::Register<AdsManager>("AdsManager", space);
  Types::Register<ApplovinManager>("ApplovinManager", space);
  Types::Register<AdmobManager>("AdmobManager", space);
  Types::Register<IronsourceManager>("IronsourceManager", space);
  Types::Register<NativeAdAdmob>("NativeAdAdmob", space);
  Types::Register<NativeAdBanner>("NativeAdBanner", space);
  Types::Register<PlayLoading>("PlayLoading", space);
  Types::Register<BannerBackground>("BannerBackground", space);
  // The method is registered under text too, so it can be found by name; the string has to stay in
  // step with the data that uses it, even if the C++ method is renamed.
  Types::Register<OtherGames>("OtherGames", space).Method("OnClickBtnGame", &OtherGames::OnClickBtnGame);
}

}  // namespace Nerav
