/*
 * Copies the pairs into SDK parameters and sends the event; an empty list goes out as null, not as
 * an empty set.
 */
#include "game/view/game_events_log.h"

#include "game/play/game_play.h"
#include "game/tracking/tracking.h"
#include "sdk/analytics/analytics_manager.h"

void LogGameEvent(std::string_view name, const EventParams& params) {
  Nerav::Params values;
  for (const auto& [key, value] : params) values.Set(key, Nerav::ParamValue(value));
  Nerav::AnalyticsManager::LogEvent(std::string(name), params.empty() ? nullptr : &values);
}

std::string CurrentLevelId() { return Tracking::FormatLevel(GamePlay::CurrentLevel()); }
