// The preferences store as the SDK sees it: integers and texts under text keys. The engine's store stands
// behind it in the shipped game; tests may give an in-memory one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Nerav {

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Writes pending changes to disk now.
  virtual bool Save() = 0;
};

}  // namespace Nerav
