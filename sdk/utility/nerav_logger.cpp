/*
 * Passes each message to the engine log as an argument of a fixed format string, so braces inside
 * a message are printed and not taken as placeholders.
 */
#include "sdk/utility/nerav_logger.h"

#include "engine/core/log.h"

namespace Nerav::Utilities {

void NeravLogger::Log(std::string_view message) { engine::log::Info("{} {}", k_Tag, message); }
void NeravLogger::LogWarning(std::string_view message) { engine::log::Warning("{} {}", k_Tag, message); }
void NeravLogger::LogError(std::string_view message) { engine::log::Error("{} {}", k_Tag, message); }
void NeravLogger::LogException(const std::exception& exception) {
  engine::log::Error("{} Exception: {}", k_Tag, exception.what());
}

}  // namespace Nerav::Utilities
