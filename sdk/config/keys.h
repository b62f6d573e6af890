// The SDK's vocabulary: remote-configuration keys, preference keys and their builders, user properties and
// analytics event and parameter names. Every preference key of the SDK begins with "nv_".
#pragma once

#include <string>
#include <string_view>

namespace Nerav::Keys {

namespace RemoteConfig {
// These are string views, so a function that takes std::string needs an explicit conversion, as in
// DataSdkManager. The four "..._active" switches are read there with true as the fallback, so only
// a false from remote configuration turns a format off. Rewarded ads have no such switch.
inline constexpr std::string_view AdBannerActive = "ad_banner_active";
inline constexpr std::string_view AdIntersActive = "ad_inters_active";
inline constexpr std::string_view AdOpenadActive = "ad_openad_active";
inline constexpr std::string_view AdNativeActive = "ad_native_active";
// Falls back to the settings asset's IS_OPENAD_SHOW_IN_FIRST_OPEN, not to a constant.
inline constexpr std::string_view AdOpenAdShowInFirstOpen = "ad_openad_show_in_first_open";
// Read as a whole number, with 1000000 as the fallback.
inline constexpr std::string_view AdmobAdValueDivide = "ad_admob_value_divide";
inline constexpr std::string_view AppUnloadUnusedAssetsOnLowMemory = "app_unload_unused_assets_on_low_memory";
}  // namespace RemoteConfig

namespace UserProperty {
// Prefs::ConvertKeyUserProp() turns such a name into a preference key: "ad_total" becomes
// "nv_prop_ad_total", the text of Prefs::UserPropAdTotal.
inline constexpr std::string_view FirstOpenDate = "first_open_date";
inline constexpr std::string_view FirstOpenVersion = "first_open_version";
inline constexpr std::string_view AdInterstitial = "ad_interstitial";
inline constexpr std::string_view AdReward = "ad_reward";
inline constexpr std::string_view AdTotal = "ad_total";
}  // namespace UserProperty

namespace Prefs {
// A remote value's cached copy is kept under this prefix and its key.
inline constexpr std::string_view kRemotePrefix = "nv_rc_";
// For example, "ad_banner_active" becomes "nv_rc_ad_banner_active".
std::string ConvertKeyRemote(std::string_view key);
std::string ConvertKeyUserProp(std::string_view key);
// "nv_iap_price_" + the store id, with every '.' turned into '_'.
std::string ConvertKeyIapPrice(std::string_view productId);

// Holds 1 for removed and 0 otherwise; with a changed text, existing installations would lose the
// flag.
inline constexpr std::string_view RemoveAdPack = "nv_remove_ad";
// Crossed on purpose, and stored installations rely on it: the "..._version" key holds the first-open date
// and the "..._date" key holds the app version.
inline constexpr std::string_view UserPropFirstOpenVersion = "nv_prop_first_open_date";
// ConvertKeyUserProp(UserProperty::FirstOpenDate) gives "nv_prop_first_open_date", which is the
// text of UserPropFirstOpenVersion and not of this constant. The builder therefore cannot stand in
// for these two constants.
inline constexpr std::string_view UserPropFirstOpenDate = "nv_prop_first_open_version";
// The counter keys are written out in full rather than built, so each text and the UserProperty
// name it mirrors have to change together to stay in step. A new text would also leave the stored
// count behind under the old key.
inline constexpr std::string_view UserPropAdInterstitial = "nv_prop_ad_interstitial";
inline constexpr std::string_view UserPropAdReward = "nv_prop_ad_reward";
inline constexpr std::string_view UserPropAdTotal = "nv_prop_ad_total";
}  // namespace Prefs

namespace Event {
inline constexpr std::string_view EventOtherGameClick = "other_game_click";
// FirebaseManager::LogAdRevenue() writes this name and its six parameter names as literals, so a
// change here does not reach that event.
inline constexpr std::string_view AdImpression = "ad_impression";
// The ad names from here on follow one pattern: "ad_", the format, "load" or "show", then nothing,
// "success" or "failed".
inline constexpr std::string_view AdOpenAdLoad = "ad_openad_load";
inline constexpr std::string_view AdOpenAdLoadSuccess = "ad_openad_load_success";
inline constexpr std::string_view AdOpenAdLoadFailed = "ad_openad_load_failed";
inline constexpr std::string_view AdOpenAdShow = "ad_openad_show";
inline constexpr std::string_view AdOpenAdShowSuccess = "ad_openad_show_success";
inline constexpr std::string_view AdOpenAdShowFailed = "ad_openad_show_failed";
inline constexpr std::string_view AdBannerLoad = "ad_banner_load";
inline constexpr std::string_view AdBannerLoadSuccess = "ad_banner_load_success";
inline constexpr std::string_view AdBannerLoadFailed = "ad_banner_load_failed";
// The banner group has this one show name; the other four formats have all three.
inline constexpr std::string_view AdBannerShowSuccess = "ad_banner_show_success";
inline constexpr std::string_view AdIntersLoad = "ad_inters_load";
inline constexpr std::string_view AdIntersLoadSuccess = "ad_inters_load_success";
inline constexpr std::string_view AdIntersLoadFailed = "ad_inters_load_failed";
inline constexpr std::string_view AdIntersShow = "ad_inters_show";
inline constexpr std::string_view AdIntersShowSuccess = "ad_inters_show_success";
inline constexpr std::string_view AdIntersShowFailed = "ad_inters_show_failed";
inline constexpr std::string_view AdRewardLoad = "ad_reward_load";
inline constexpr std::string_view AdRewardLoadSuccess = "ad_reward_load_success";
inline constexpr std::string_view AdRewardLoadFailed = "ad_reward_load_failed";
inline constexpr std::string_view AdRewardShow = "ad_reward_show";
inline constexpr std::string_view AdRewardShowSuccess = "ad_reward_show_success";
inline constexpr std::string_view AdRewardShowFailed = "ad_reward_show_failed";
inline constexpr std::string_view AdNativeLoad = "ad_native_load";
inline constexpr std::string_view AdNativeLoadSuccess = "ad_native_load_success";
inline constexpr std::string_view AdNativeLoadFailed = "ad_native_load_failed";
inline constexpr std::string_view AdNativeShow = "ad_native_show";
inline constexpr std::string_view AdNativeShowSuccess = "ad_native_show_success";
inline constexpr std::string_view AdNativeShowFailed = "ad_native_show_failed";
inline constexpr std::string_view AppLowMemory = "app_low_memory";
inline constexpr std::string_view AppSessionStart = "app_sesion_start";  // the stored spelling
// Parameter names share the namespace with event names, and the Param prefix tells them apart.
inline constexpr std::string_view ParamName = "name";
inline constexpr std::string_view ParamMessage = "message";
inline constexpr std::string_view ParamDuration = "duration";
inline constexpr std::string_view ParamStatus = "status";
inline constexpr std::string_view ParamAdPlatform = "ad_platform";
inline constexpr std::string_view ParamAdSource = "ad_source";
inline constexpr std::string_view ParamAdUnitName = "ad_unit_name";
inline constexpr std::string_view ParamAdFormat = "ad_format";
inline constexpr std::string_view ParamCurrency = "currency";
// Nerav::ParamValue in params.h is a type of the same name, so a using-directive for this
// namespace inside Nerav would make the bare name ambiguous where both headers are included.
inline constexpr std::string_view ParamValue = "value";
}  // namespace Event

}  // namespace Nerav::Keys
