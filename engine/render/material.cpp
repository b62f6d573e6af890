/*
 * Keeps the colours in a vector searched from the front, so the first entry of a name wins for
 * reading and setting alike.
 */
#include "engine/render/material.h"

namespace engine {

// The pointer is into colors_, so it holds only until a property is added.
const Material::ColorProperty* Material::Find(std::string_view name) const {
  for (const ColorProperty& property : colors_) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

void Material::SetColor(std::string_view name, const Color& color) {
  for (ColorProperty& property : colors_) {
    if (property.name == name) {
      property.value = color;
      return;
    }
  }
  colors_.push_back({.name = std::string(name), .value = color});
}

Color Material::GetColor(std::string_view name) const {
  const ColorProperty* found = Find(name);
  return found ? found->value : Color::White();
}

}  // namespace engine
