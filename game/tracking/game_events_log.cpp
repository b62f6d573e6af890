/*
 * Builds the log line and the SDK parameters in one pass over the same pairs, so the echo matches
 * what is sent.
 */
#include "game/tracking/game_events_log.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "sdk/analytics/analytics_manager.h"

void LogGameEvent(std::string_view name, const EventParams& params) {
  std::string line = fmt::format("analytics {}", name);
  Nerav::Params values;
  for (const auto& [key, value] : params) {
    line += fmt::format(" {}={}", key, value);
    values.Set(key, Nerav::ParamValue(value));
  }
  engine::log::Info(line);
  // An event without parameters passes null, not an empty set.
  Nerav::AnalyticsManager::LogEvent(std::string(name), params.empty() ? nullptr : &values);
}
