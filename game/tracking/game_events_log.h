// LogGameEvent: the game's analytics events, sent through the analytics facade with its defaults (every
// provider, values as text), parameters in the order given, and echoed to the log ("analytics level_win
// level_id=0007 ..."). Names come from TrackingData.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using EventParams = std::vector<std::pair<std::string, std::string>>;

void LogGameEvent(std::string_view name, const EventParams& params = {});
