/*
 * Loads the SDK's settings asset and lists its fields for the engine. Load asks the running engine
 * for the asset, while SettingsFullPath only names its file.
 */
#include "sdk/config/sdk_settings.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"

namespace Nerav {

const std::string& SdkSettings::SettingsFullPath() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::string path = AssetFile(SettingsFile);
  return path;
}

engine::Ref<SdkSettings> SdkSettings::Load() {
  // The asset path is "Settings/NeravSdkSettings", without the ".json" that AssetFile adds.
  return engine::Assets::Current().LoadData<SdkSettings>(std::string(SettingsResDir) + "/" + SettingsFile);
}

void SdkSettings::Describe(engine::Fields& f) {
  // Each setting is passed with its name as text. A member added to the class must be added here
  // too, or the engine's Fields object will not see it.
  f("SESSION_TIME_OUT", SESSION_TIME_OUT)("ANALYTICS_LOW_MODE_ACTIVE", ANALYTICS_LOW_MODE_ACTIVE);
  f("APPSFLYER_DEV_KEY", APPSFLYER_DEV_KEY)("APPSFLYER_APP_ID", APPSFLYER_APP_ID);
  f("APPSFLYER_IS_DEBUG", APPSFLYER_IS_DEBUG)("APPSFLYER_GET_CONVERSATION_DATA",
                                              APPSFLYER_GET_CONVERSATION_DATA);
  f("CMP_DEBUG_GEO", CMP_DEBUG_GEO)("CMP_TEST_DEVICES", CMP_TEST_DEVICES)("CMP_PRIVACY_BUTTON",
                                                                          CMP_PRIVACY_BUTTON);
  f("MEDIATION", MEDIATION)("OPEN_AD_NETWORK", OPEN_AD_NETWORK)("NATIVE_AD_NETWORK", NATIVE_AD_NETWORK);
  f("WAIT_REMOTE_BEFORE_AUTO_INIT_ADUNIT", WAIT_REMOTE_BEFORE_AUTO_INIT_ADUNIT);
  f("IS_OPENAD_SHOW_IN_FIRST_OPEN", IS_OPENAD_SHOW_IN_FIRST_OPEN)("PLAY_LOADING_PREFAB", PLAY_LOADING_PREFAB);
  f("ADMOB_AD_UNIT", ADMOB_AD_UNIT)("APPLOVIN_AD_UNIT", APPLOVIN_AD_UNIT)("IAP_PRODUCTS", IAP_PRODUCTS);
  f("IS_NOAD_REMOVE_OPENAD", IS_NOAD_REMOVE_OPENAD)("IS_NOAD_REMOVE_BANNER", IS_NOAD_REMOVE_BANNER);
  f("IS_NOAD_REMOVE_INTERS", IS_NOAD_REMOVE_INTERS)("IS_NOAD_REMOVE_NATIVE", IS_NOAD_REMOVE_NATIVE);
  f("IS_NOAD_REMOVE_REWARD", IS_NOAD_REMOVE_REWARD);
}

}  // namespace Nerav
