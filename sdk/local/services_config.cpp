/*
 * Turns the JSON text of a settings file into a ServicesConfig by laying the file's values over
 * the struct's defaults. Load reads the file and hands its text to Parse, which lets Apply fill a
 * scratch config. Apply and its helpers report a bad value by throwing, and Parse turns that into
 * one log line. The result is all or nothing: one bad value discards the file's other settings
 * too.
 */
#include "sdk/local/services_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "sdk/utility/nerav_logger.h"

namespace Nerav {
namespace {

using nlohmann::json;

// A key that Apply reads must also be listed here, or the file is rejected before the key is
// looked at.
const std::set<std::string> kKnownKeys{"offline", "remote",         "latency",    "noFill",
                                       "fail",    "deferPurchases", "countryCode"};
const std::set<std::string> kKnownFailures{"analytics", "remoteFetch", "store", "purchase", "adDisplay"};

// A remote value as the server would send it: text, with numbers and switches written out.
std::string RemoteText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  // dump() writes the number as JSON text, so 3 becomes "3" and 1.5 becomes "1.5".
  if (value.is_number()) return value.dump();
  throw std::runtime_error("remote values must be texts, numbers or switches");
}

// Callers pass the current value as the fallback, so a latency object naming only "ads" leaves the
// other four as they were. Zero is accepted.
double Latency(const json& latency, const char* key, double fallback) {
  if (!latency.contains(key)) return fallback;
  const double seconds = latency.at(key).get<double>();
  if (seconds < 0) throw std::runtime_error(std::string("latency.") + key + " must not be negative");
  return seconds;
}

void Apply(const json& root, ServicesConfig& c) {
  if (!root.is_object()) throw std::runtime_error("expected an object at the top");
  // Runs before any setting is read, so a misspelt key such as "nofill" is reported instead of
  // silently having no effect.
  for (const auto& [key, value] : root.items()) {
    if (!kKnownKeys.count(key)) throw std::runtime_error("unknown key \"" + key + "\"");
  }
  if (root.contains("offline")) c.offline = root.at("offline").get<bool>();
  if (root.contains("deferPurchases")) c.deferPurchases = root.at("deferPurchases").get<bool>();
  if (root.contains("countryCode")) c.countryCode = root.at("countryCode").get<std::string>();
  if (root.contains("remote")) {
    for (const auto& [key, value] : root.at("remote").items()) c.remote[key] = RemoteText(value);
  }
  if (root.contains("latency")) {
    const json& latency = root.at("latency");
    c.adsLatency = Latency(latency, "ads", c.adsLatency);
    c.analyticsLatency = Latency(latency, "analytics", c.analyticsLatency);
    c.remoteConfigLatency = Latency(latency, "remoteConfig", c.remoteConfigLatency);
    c.storeLatency = Latency(latency, "store", c.storeLatency);
    c.socialLatency = Latency(latency, "social", c.socialLatency);
  }
  if (root.contains("noFill")) {
    for (const json& name : root.at("noFill")) {
      const auto format = engine::ParseEnum<MediationFormat>(name.get<std::string>());
      if (!format) throw std::runtime_error("noFill: unknown ad format \"" + name.get<std::string>() + "\"");
      c.noFill.insert(*format);
    }
  }
  if (root.contains("fail")) {
    for (const json& name : root.at("fail")) {
      const std::string what = name.get<std::string>();
      // The match is exact and case-sensitive, like the lookup in Fails().
      if (!kKnownFailures.count(what)) throw std::runtime_error("fail: unknown service \"" + what + "\"");
      c.failures.insert(what);
    }
  }
}

}  // namespace

ServicesConfig ServicesConfig::Parse(const std::string& text, const std::string& fileName) {
  ServicesConfig config;
  try {
    // Apply writes as it goes, so it works on a copy: if "fail" throws after "offline" was set,
    // that change is lost with the copy and config still holds the defaults.
    ServicesConfig parsed;
    Apply(json::parse(text), parsed);
    config = std::move(parsed);
  } catch (const std::exception& e) {
    Utilities::NeravLogger::LogError(fileName + ": " + e.what() + "; the local services keep their defaults");
  }
  return config;
}

ServicesConfig ServicesConfig::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The file is optional, so one that cannot be opened gives the defaults without a log line.
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

}  // namespace Nerav
