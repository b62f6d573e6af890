// RemoteConfig: typed values that can change without a release. A read answers the live value once fresh
// values were fetched and activated, else the value cached by an earlier run ("nv_rc_" + key), else the
// default. Start-up waits for the analytics back end, hands the defaults to the service, fetches with no
// cache, activates and writes the cache.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/enum_names.h"
#include "sdk/services/analytics_service.h"
#include "sdk/utility/callbacks.h"
#include "sdk/utility/single_instance.h"

namespace Nerav {

class FirebaseManager;

ENGINE_ENUM(RemoteParamType, int32_t, String = 0, Long = 1, Double = 2, Boolean = 3)

struct RemoteParam {
  std::string key;
  RemoteParamType type = RemoteParamType::String;
  std::string value;
  void Describe(engine::Fields& f);
};

// The defaults asset (assets/Settings/NeravRemoteConfigDefaultSettings.json).
class RemoteConfigDefaultSettings : public engine::DataAsset {
 public:
  static constexpr const char* SettingsFile = "NeravRemoteConfigDefaultSettings";
  // In the settings folder of SdkSettings, in the same file form.
  static const std::string& SettingsFullPath();
  // The asset by its shipped path, through the running engine's assets; null when it cannot be loaded.
  static engine::Ref<RemoteConfigDefaultSettings> Load();
  std::vector<RemoteParam> remoteDefaults;
  void Describe(engine::Fields& f) override;
};

class RemoteConfig : public SingleInstance<RemoteConfig> {
 public:
  using DefaultValue = std::variant<std::string, int64_t, double, bool>;

  engine::Ref<FirebaseManager> firebaseManager;
  engine::Ref<RemoteConfigDefaultSettings> defaultValues;

  static bool GetBoolean(const std::string& key, std::optional<bool> defaultValue = std::nullopt);
  static int64_t GetLong(const std::string& key, std::optional<int64_t> defaultValue = std::nullopt);
  static double GetDouble(const std::string& key, std::optional<double> defaultValue = std::nullopt);
  static std::string GetString(const std::string& key, const std::optional<std::string>& defaultValue = {});
  static bool IsInitialized();
  static bool IsInitCompleted();
  // A callback added after start-up has ended is never run.
  static void AddOnInitialized(Action callback);
  static void AddOnInitializedStatic(Action callback);
  static bool IsEnable() { return true; }

  void Init(Action onInitialized = {});

  void Awake() override;
  void Describe(engine::Fields& f) override;
  const std::map<std::string, DefaultValue>& defaults() const { return defaults_; }

 private:
  void BuildDefaults();
  void ContinueAfterFirebase();
  void OnFetched(TaskStatus status);
  void OnActivated();
  void EndWithoutFreshValues();
  void WriteCache();
  // The live text when fresh values may be read, else nothing.
  std::optional<std::string> LiveText(const std::string& key) const;
  template <class T>
  static T Read(const std::string& key, std::optional<T> defaultValue, T (*convert)(std::string_view, T));

  std::map<std::string, DefaultValue> defaults_;
  bool isInitialized_ = false;
  bool isInitCompleted_ = false;
  bool serviceTaken_ = false;  // the service instance is taken when fetching starts
  ActionList onInitialized_;
};

}  // namespace Nerav
