/*
 * Brings remote values in at start-up and answers typed reads at any time, before, during and
 * after that. Awake turns the defaults asset into typed entries; Init then runs a chain of
 * callbacks through the analytics manager, the defaults, the fetch and the activation, and each
 * way out ends in OnActivated or EndWithoutFreshValues. Those two set the flags that decide
 * whether reads may ask the service, and run the waiting callbacks. Awake has to come before Init,
 * since the defaults handed to the service are the ones it built.
 */
#include "sdk/config/remote_config.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "sdk/analytics/firebase_manager.h"
#include "sdk/config/keys.h"
#include "sdk/config/number_utils.h"
#include "sdk/config/sdk_settings.h"
#include "sdk/services/services.h"
#include "sdk/utility/nerav_logger.h"
#include "sdk/utility/text_utils.h"

namespace Nerav {
namespace {

using Utilities::NeravLogger;

// Stricter than NumberUtils::ConvertStringToBool: only the two words count, in any case and with
// white space around them. A Boolean row holding "1" gives nothing and is left out of the
// defaults.
std::optional<bool> ParseBoolWord(std::string_view text) {
  std::string lower(Utilities::TrimWhiteSpace(text));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// The text form must be readable by the converters again, as it is also what the service receives
// as a default. "True" and "False" are fine there because ConvertStringToBool ignores case.
std::string DefaultText(const RemoteConfig::DefaultValue& value) {
  struct Text {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return NumberUtils::ConvertNumberToString(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
  };
  return std::visit(Text{}, value);
}

RemoteConfig* Live() { return RemoteConfig::Instance(); }

// The key of a value's cached copy. Some values are read every frame (whether the banner is removed), so it
// is built in a buffer that keeps its memory; it holds until the next call on this thread.
const std::string& CachedKeyOf(const std::string& key) {
  thread_local std::string cacheKey;
  cacheKey.assign(Keys::Prefs::kRemotePrefix).append(key);
  return cacheKey;
}

}  // namespace

void RemoteParam::Describe(engine::Fields& f) { f("key", key)("type", type)("value", value); }
void RemoteConfigDefaultSettings::Describe(engine::Fields& f) { f("remoteDefaults", remoteDefaults); }
const std::string& RemoteConfigDefaultSettings::SettingsFullPath() {
  static const std::string path = SdkSettings::AssetFile(SettingsFile);
  return path;
}
// Asks for "Settings/NeravRemoteConfigDefaultSettings" without the file extension, unlike
// SettingsFullPath, which includes it.
engine::Ref<RemoteConfigDefaultSettings> RemoteConfigDefaultSettings::Load() {
  return engine::Assets::Current().LoadData<RemoteConfigDefaultSettings>(
      std::string(SdkSettings::SettingsResDir) + "/" + SettingsFile);
}

void RemoteConfig::Describe(engine::Fields& f) {
  f("firebaseManager", firebaseManager)("defaultValues", defaultValues);
}

void RemoteConfig::Awake() {
  // An instance that does not get the claim builds no defaults.
  if (!ClaimInstance()) return;
  BuildDefaults();
}

// Rows that do not parse as their type are left out, so the reader's own default answers for them.
void RemoteConfig::BuildDefaults() {
  // Starts from nothing, so a second build keeps no old rows. When a key occurs twice, the last
  // row that parses wins.
  defaults_.clear();
  if (!defaultValues) return;
  for (const RemoteParam& param : defaultValues->remoteDefaults) {
    switch (param.type) {
      case RemoteParamType::String:
        defaults_[param.key] = param.value;
        break;
      case RemoteParamType::Long: {
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(param.value.c_str(), &end, 10);
        // The text must be consumed to its end without overflow, so "12a", "1,000" and an empty
        // value are left out. Double rows are read more leniently and take "1,000" as 1000.
        if (!param.value.empty() && *end == '\0' && errno == 0) defaults_[param.key] = int64_t{v};
        break;
      }
      case RemoteParamType::Double:
        if (auto v = NumberUtils::ParseNumber(param.value)) defaults_[param.key] = *v;
        break;
      case RemoteParamType::Boolean:
        if (auto v = ParseBoolWord(param.value)) defaults_[param.key] = *v;
        break;
    }
  }
}

// True once start-up has ended, even in failure; IsInitCompleted is true only when fresh values
// were activated.
bool RemoteConfig::IsInitialized() { return Live() && Live()->isInitialized_; }
bool RemoteConfig::IsInitCompleted() { return Live() && Live()->isInitCompleted_; }

void RemoteConfig::AddOnInitialized(Action callback) {
  // Without a live instance the callback is dropped.
  if (Live()) Live()->onInitialized_.Add(std::move(callback));
}
void RemoteConfig::AddOnInitializedStatic(Action callback) { AddOnInitialized(std::move(callback)); }

std::optional<std::string> RemoteConfig::LiveText(const std::string& key) const {
  // Both flags are needed, so until activation, and after a failed start-up, reads go on to the
  // cached copy.
  if (!isInitCompleted_ || !serviceTaken_) return std::nullopt;
  return Services::Current().remoteConfig().Value(key);
}

template <class T>
T RemoteConfig::Read(const std::string& key, std::optional<T> defaultValue,
                     T (*convert)(std::string_view, T)) {
  // The fallback is settled first, since both conversions below need it: the caller's default,
  // else the row of the defaults asset, else zero or false.
  RemoteConfig* self = Live();
  T fallback{};
  if (defaultValue) {
    fallback = *defaultValue;
  } else if (self) {
    auto it = self->defaults_.find(key);
    if (it != self->defaults_.end()) {
      // The stored type must match exactly: a Long row read through GetDouble is not converted and
      // leaves the fallback at 0.
      if (const T* typed = std::get_if<T>(&it->second)) fallback = *typed;
    }
  }
  if (self) {
    // An empty live text is passed over and the cache is asked. A live text that does not convert
    // ends the search, though: with "abc" live, "7" cached and a default of 5, GetLong returns 5.
    if (std::optional<std::string> text = self->LiveText(key); text && !text->empty()) {
      return convert(*text, fallback);
    }
  }
  const std::string& cacheKey = CachedKeyOf(key);
  Preferences& prefs = Services::Current().prefs();
  if (prefs.HasKey(cacheKey)) return convert(prefs.GetString(cacheKey), fallback);
  return fallback;
}

bool RemoteConfig::GetBoolean(const std::string& key, std::optional<bool> defaultValue) {
  return Read<bool>(key, defaultValue, &NumberUtils::ConvertStringToBool);
}
int64_t RemoteConfig::GetLong(const std::string& key, std::optional<int64_t> defaultValue) {
  return Read<int64_t>(key, defaultValue, &NumberUtils::ConvertStringToLong);
}
double RemoteConfig::GetDouble(const std::string& key, std::optional<double> defaultValue) {
  return Read<double>(key, defaultValue, &NumberUtils::ConvertStringToDouble);
}

std::string RemoteConfig::GetString(const std::string& key, const std::optional<std::string>& defaultValue) {
  RemoteConfig* self = Live();
  if (self) {
    if (std::optional<std::string> text = self->LiveText(key)) return *text;  // even when empty
  }
  std::string fallback;
  if (defaultValue) {
    fallback = *defaultValue;
  } else if (self) {
    auto it = self->defaults_.find(key);
    // Unlike the typed reads, a row of any type answers here: a Boolean row gives "True" or
    // "False".
    if (it != self->defaults_.end()) fallback = DefaultText(it->second);
  }
  const std::string& cacheKey = CachedKeyOf(key);
  Preferences& prefs = Services::Current().prefs();
  return prefs.HasKey(cacheKey) ? prefs.GetString(cacheKey) : fallback;
}

void RemoteConfig::Init(Action onInitialized) {
  NeravLogger::Log("RemoteConfig: Check Init");
  // Added before anything else, because start-up can end within this very call and the list is
  // cleared once it has run.
  if (onInitialized) onInitialized_.Add(std::move(onInitialized));
  if (firebaseManager && !firebaseManager->IsInitialized()) {
    NeravLogger::Log(
        "RemoteConfig: Initialization process is waiting for Firebase to complete initialization");
    // ContinueAfterFirebase checks for itself how the manager's start-up ended, since this
    // callback carries no result.
    firebaseManager->AddOnInitialized(Action::Bind(*this, [this] { ContinueAfterFirebase(); }));
    return;
  }
  ContinueAfterFirebase();
}

void RemoteConfig::ContinueAfterFirebase() {
  // IsInitCompleted is asked here because being initialized does not mean success. A missing
  // manager also ends start-up here.
  if (!firebaseManager || !firebaseManager->IsInitCompleted()) {
    NeravLogger::Log("RemoteConfig: Init failed: Firebase initialization did not complete");
    EndWithoutFreshValues();
    return;
  }
  NeravLogger::Log("RemoteConfig: Initializing");
  serviceTaken_ = true;
  std::map<std::string, std::string> texts;
  // The service takes its defaults as text, whatever type the row had.
  for (const auto& [key, value] : defaults_) texts[key] = DefaultText(value);
  const engine::Ref<RemoteConfig> self(this);
  // The fetch begins only from the callback of SetDefaults, so the defaults are in place first.
  Services::Current().remoteConfig().SetDefaults(texts, [self] {
    if (!self) return;
    Services::Current().remoteConfig().Fetch([self](TaskStatus status) {
      if (self) self->OnFetched(status);
    });
  });
}

void RemoteConfig::OnFetched(TaskStatus status) {
  // A completed task is not yet a successful fetch: the task may run to completion while the last
  // fetch failed, which is why FetchInfo is also checked below before activating.
  if (status != TaskStatus::RanToCompletion) {
    NeravLogger::Log(
        fmt::format("RemoteConfig: {} incomplete: Status '{}'", "FetchAsync", engine::EnumName(status)));
    EndWithoutFreshValues();
    return;
  }
  RemoteConfigService& service = Services::Current().remoteConfig();
  const std::optional<LastFetchStatus> info = service.FetchInfo();
  if (!info) {
    NeravLogger::Log(fmt::format("RemoteConfig: Fetch {}", "ConfigInfo is null"));
    EndWithoutFreshValues();
    return;
  }
  if (*info != LastFetchStatus::Success) {
    NeravLogger::Log(fmt::format("RemoteConfig: Fetch {}", engine::EnumName(*info)));
    EndWithoutFreshValues();
    return;
  }
  const engine::Ref<RemoteConfig> self(this);
  service.Activate([self] {
    if (self) self->OnActivated();
  });
}

void RemoteConfig::OnActivated() {
  NeravLogger::Log("RemoteConfig: Fetch Complete - Initialized");
  // The flags are set before the callbacks run, so a callback that reads a value already gets the
  // live one.
  isInitialized_ = true;
  isInitCompleted_ = true;
  onInitialized_.Invoke();
  onInitialized_.Clear();  // later additions are never run
  WriteCache();
}

// The callbacks run after a failure too, so no waiting code is left hanging. They can tell the
// outcome by IsInitCompleted, and their reads are answered from the cache or the defaults.
void RemoteConfig::EndWithoutFreshValues() {
  isInitialized_ = true;
  isInitCompleted_ = false;
  onInitialized_.Invoke();
  onInitialized_.Clear();
}

void RemoteConfig::WriteCache() {
  Preferences& prefs = Services::Current().prefs();
  for (const auto& [key, value] : Services::Current().remoteConfig().AllValues()) {
    // The key must come out the same as in CachedKeyOf, or later runs will not find the value.
    // Entries are only added or replaced: a key the service no longer reports keeps its old cached
    // text.
    prefs.SetString(Keys::Prefs::ConvertKeyRemote(key), value);
  }
}

}  // namespace Nerav
