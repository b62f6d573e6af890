// Layers: 32 named collision and drawing layers, and masks of them.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  Layers();

  // The layer's number, or -1 for a name that no layer has.
  int NameToLayer(std::string_view name) const;
  // The layer's name, or "" for an unnamed one.
  const std::string& LayerToName(int layer) const;
  void SetName(int layer, std::string name);
  // The mask of the named layers; unknown names add nothing.
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine
