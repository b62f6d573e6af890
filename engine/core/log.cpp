/*
 * Sends each line to the installed sink or, without one, to stderr, with one lock over both
 * writing and swapping the sink.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Info:
      break;
  }
  return "";
}

}  // namespace

void Write(LogLevel level, std::string_view line) {
  std::scoped_lock guard(Lock());
  if (Sink()) {
    // The sink runs with the lock held, so it must not call Write or SetSink itself.
    Sink()(level, line);
    return;
  }
  // A string_view need not end in a null, so the length goes along.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

LogSink SetSink(LogSink sink) {
  std::scoped_lock guard(Lock());
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace engine::log
