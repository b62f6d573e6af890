// LogTail: keeps the latest lines of the engine log for the example's panel, and passes every line on to
// the sink that was there before (stderr when none).
#pragma once

#include <deque>
#include <string>

#include "engine/core/log.h"

class LogTail {
 public:
  explicit LogTail(size_t keep = 12);
  ~LogTail();
  LogTail(const LogTail&) = delete;
  LogTail& operator=(const LogTail&) = delete;

  const std::deque<std::string>& lines() const { return lines_; }
  // Grows by one with each line: the panel redraws only when it changed.
  size_t version() const { return version_; }

 private:
  size_t keep_;
  std::deque<std::string> lines_;
  size_t version_ = 0;
  engine::LogSink previous_;
};
