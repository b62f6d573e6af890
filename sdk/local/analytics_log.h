// AnalyticsLog: analytics.jsonl in the data folder, where the local analytics and attribution services write
// what they would have sent: one JSON object a line, {"provider", "event", "params"}. When the file would
// pass its cap it is moved to analytics.1.jsonl (replacing the older one) and a new file begins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Nerav {

class AnalyticsLog {
 public:
  static constexpr uintmax_t kDefaultCap = 1 << 20;  // bytes

  explicit AnalyticsLog(const std::filesystem::path& folder, uintmax_t capBytes = kDefaultCap);
  void Append(const std::string& provider, const std::string& event, const nlohmann::json& params);

  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path rotatedFile() const;

 private:
  std::mutex lock_;
  std::filesystem::path file_;
  uintmax_t cap_;
  bool failed_ = false;  // reported once
};

}  // namespace Nerav
