/*
 * Swaps in a sink that copies each log line into a vector and puts the previous sink back on
 * destruction, so nested captures must end in reverse order.
 */
#include "tests/support/log_capture.h"

#include <algorithm>

namespace tests {

LogCapture::LogCapture() {
  previous_ =
      engine::log::SetSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { engine::log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

size_t LogCapture::Count(std::string_view text) const {
  // Counts lines, not occurrences: a line holding the text twice counts once.
  return static_cast<size_t>(std::count_if(
      lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace tests
