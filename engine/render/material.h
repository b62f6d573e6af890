// Material: named colour properties, shared by the sprites and UI graphics that carry it. Its main colour
// ("_Color") multiplies what they draw, so a white material, or one without that property, changes nothing.
// A material is a data asset: a scene or template names one by path ({"asset": "Materials/Glint"}, a file
// {"type": "Material", "colors": [{"name": "_Color", "value": "#FF8080"}]}), and code may make its own.
//
//   material->SetColor(Material::kMainColor, Color::FromHex(0xFF8080));  // every carrier turns pink
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/fields.h"
#include "engine/core/color.h"

namespace engine {

class Material : public DataAsset {
 public:
  static constexpr std::string_view kMainColor = "_Color";

  // Sets the named colour, adding the property when the material has none of that name.
  void SetColor(std::string_view name, const Color& color);
  // The named colour; white when the material has none of that name.
  Color GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const { return Find(name) != nullptr; }
  Color mainColor() const { return GetColor(kMainColor); }

  void Describe(Fields& f) override { f("colors", colors_); }

 private:
  struct ColorProperty {
    std::string name;
    Color value = Color::White();
    void Describe(Fields& f) { f("name", name)("value", value); }
  };
  const ColorProperty* Find(std::string_view name) const;

  std::vector<ColorProperty> colors_;
};

// What a carrier of the material is tinted by: the main colour, or white when it carries none.
inline Color MaterialTint(const Ref<Material>& material) {
  return material ? material->mainColor() : Color::White();
}

}  // namespace engine
