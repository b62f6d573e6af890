// SdkSettings: the SDK's settings asset (assets/Settings/NeravSdkSettings.json): routing of the ad networks,
// ad units, the purchase catalogue, the attribution ids and the remove-ads rules. The defaults below are
// what a new asset holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "sdk/config/sdk_data.h"

namespace Nerav {

class SdkSettings : public engine::DataAsset {
 public:
  // Where the SDK's settings assets lie among the app's assets, and their file form.
  static constexpr const char* SettingsResDir = "Settings";
  static constexpr const char* SettingsFile = "NeravSdkSettings";
  static constexpr const char* SettingsFileExtension = ".json";
  // An SDK settings asset's file, relative to the app's assets.
  static std::string AssetFile(const std::string& file) {
    return (std::filesystem::path(SettingsResDir) / (file + SettingsFileExtension)).string();
  }
  static const std::string& SettingsFullPath();
  // The asset by its shipped path, through the running engine's assets; null when it cannot be loaded.
  static engine::Ref<SdkSettings> Load();

  int32_t SESSION_TIME_OUT = 0;
  bool ANALYTICS_LOW_MODE_ACTIVE = false;
  std::string APPSFLYER_DEV_KEY;
  std::string APPSFLYER_APP_ID;
  bool APPSFLYER_IS_DEBUG = false;
  bool APPSFLYER_GET_CONVERSATION_DATA = false;
  GoogleCmpDebugGeography CMP_DEBUG_GEO = GoogleCmpDebugGeography::Disabled;
  std::vector<std::string> CMP_TEST_DEVICES;
  engine::Ref<engine::GameObject> CMP_PRIVACY_BUTTON;
  AdNetwork MEDIATION = AdNetwork::None;
  AdNetwork OPEN_AD_NETWORK = AdNetwork::None;
  AdNetwork NATIVE_AD_NETWORK = AdNetwork::None;
  uint32_t WAIT_REMOTE_BEFORE_AUTO_INIT_ADUNIT = 60;
  bool IS_OPENAD_SHOW_IN_FIRST_OPEN = false;
  engine::Ref<engine::GameObject> PLAY_LOADING_PREFAB;
  std::vector<Data::AdUnitValue> ADMOB_AD_UNIT;
  std::vector<Data::AdUnitValue> APPLOVIN_AD_UNIT;
  std::vector<Data::IapItem> IAP_PRODUCTS;
  bool IS_NOAD_REMOVE_OPENAD = true;
  bool IS_NOAD_REMOVE_BANNER = true;
  bool IS_NOAD_REMOVE_INTERS = true;
  bool IS_NOAD_REMOVE_NATIVE = true;
  bool IS_NOAD_REMOVE_REWARD = false;

  void Describe(engine::Fields& f) override;
};

}  // namespace Nerav
