// The engine log: one place where every layer writes its lines.
//
// Lines go to stderr unless a sink is installed (the tests' harness captures them). The log keeps no history
// of its own; a sink that wants one keeps it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace log {

// Writes one line at the given level.
void Write(LogLevel level, std::string_view line);

// Installs a sink in place of stderr; an empty sink restores stderr. Returns the previous sink.
LogSink SetSink(LogSink sink);

inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
  Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace log
}  // namespace engine
