/*
 * Builds each line before taking the lock, then checks the size, rotates and writes under it, so
 * lines from several threads do not mix.
 */
#include "sdk/local/analytics_log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "sdk/utility/nerav_logger.h"

namespace Nerav {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& folder, uintmax_t capBytes)
    : file_(folder / "analytics.jsonl"), cap_(capBytes) {}

std::filesystem::path AnalyticsLog::rotatedFile() const { return file_.parent_path() / "analytics.1.jsonl"; }

void AnalyticsLog::Append(const std::string& provider, const std::string& event,
                          const nlohmann::json& params) {
  // Invalid UTF-8 is replaced, where the default handler would throw.
  const std::string line = nlohmann::json{{"provider", provider}, {"event", event}, {"params", params}}.dump(
                               -1, ' ', false, nlohmann::json::error_handler_t::replace) +
                           "\n";
  std::lock_guard<std::mutex> guard(lock_);
  std::error_code error;
  const uintmax_t size = std::filesystem::exists(file_, error) ? std::filesystem::file_size(file_, error) : 0;
  // An empty file is not rotated, so a line longer than the cap is still written. With a cap of
  // 100, a file of 90 and a line of 20 rotate first.
  if (!error && size > 0 && size + line.size() > cap_) std::filesystem::rename(file_, rotatedFile(), error);
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out << line;
  if (!out && !failed_) {
    failed_ = true;
    Utilities::NeravLogger::LogError(file_.string() + ": cannot be written; analytics lines are dropped");
  }
}

}  // namespace Nerav
