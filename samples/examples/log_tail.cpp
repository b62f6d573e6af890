/*
 * Puts itself in the engine log's sink for its lifetime, storing each line before forwarding it.
 */
#include "samples/examples/log_tail.h"

#include <cstdio>

LogTail::LogTail(size_t keep) : keep_(keep) {
  previous_ = engine::log::SetSink([this](engine::LogLevel level, std::string_view line) {
    lines_.emplace_back(line);
    if (lines_.size() > keep_) lines_.pop_front();
    ++version_;
    if (previous_) {
      previous_(level, line);
    } else {
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
  });
}

// Tails that overlap must be destroyed in reverse order of creation, or a sink of a dead tail is
// put back.
LogTail::~LogTail() { engine::log::SetSink(previous_); }
