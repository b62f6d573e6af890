// Extensions: small operations on scene objects, transforms, colours, vectors and lists.
//
//   Extensions::SetTopSibling(popup->transform());    // draw it over its siblings
//   glm::vec3 p = Extensions::WithY(position, 0);
#pragma once

#include <concepts>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"

namespace engine {
class Transform;
}

class Extensions {
 public:
  template <class G>
  static constexpr bool HasColor = requires(G& g) {
    { g.color } -> std::convertible_to<engine::Color>;
  };

  // Sibling order: the last sibling draws on top. SetTopSibling needs a parent.
  static void SetTopSibling(engine::Transform& transform);
  static void SetSiblingIndex(engine::Transform& transform, int index);
  static void SetBottomSibling(engine::Transform& transform);

  static void DeActiveAllGameObject(const std::vector<engine::Ref<engine::GameObject>>& objects);
  // Destroys every child's object, from the last child to the first.
  static void DestroyAllChildren(engine::Transform& parent);
  static void SetLayer(engine::GameObject& object, int layer, bool applyToChildren = false);
  // A name that no layer has leaves the layer as it is, with a warning line.
  static void SetLayer(engine::GameObject& object, std::string_view nameLayer);
  // The named layer on the object and on each of its active descendants; an unknown name changes nothing.
  static void SetLayerAllChildren(engine::GameObject& object, std::string_view nameLayer);
  // Keeps only the turn about the y axis.
  static void RotationAsixY(engine::Transform& transform);
  // Sets a UI rectangle's anchored position to (pos.x, pos.y); any other transform is left alone.
  static void SetPosRect(engine::Transform& transform, glm::vec3 pos);

  static engine::Color SetAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }
  static engine::Color WithA(engine::Color color, float a) { return color.WithAlpha(a); }
  // An HTML colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; opaque white otherwise.
  static engine::Color ParseHtmlColor(std::string_view hex);

  // Any graphic with a colour field (an image, a text): its alpha replaced, red, green and blue kept.
  template <class G>
  requires HasColor<G>
  static void SetAlpha(G& graphic, float alpha) { graphic.color = graphic.color.WithAlpha(alpha); }
  template <class G>
  requires HasColor<G>
  static G& ChangeAlpha(G& graphic, float newAlpha) {
    SetAlpha(graphic, newAlpha);
    return graphic;
  }
  template <class G>
  requires HasColor<G>
  static void SetTextFade(G& text, float value) { SetAlpha(text, value); }
  // The parsed colour, or opaque white when the text is no colour.
  template <class G>
  requires HasColor<G>
  static void SetColorHex(G& graphic, std::string_view hex) { graphic.color = ParseHtmlColor(hex); }
  // The material's colour property of that name ("_Color" is the one that tints); on each material in turn.
  static void SetColorMaterial(engine::Material& material, std::string_view nameID, engine::Color color) {
    material.SetColor(nameID, color);
  }
  static void SetColorMaterials(const std::vector<engine::Ref<engine::Material>>& materials,
                                std::string_view nameID, engine::Color color);

  static glm::vec3 With(glm::vec3 v, std::optional<float> x = {}, std::optional<float> y = {},
                        std::optional<float> z = {}) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
  }
  static glm::vec3 WithX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
  static glm::vec3 WithY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
  static glm::vec3 WithZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
  static glm::vec3 Add(glm::vec3 v, std::optional<float> x = {}, std::optional<float> y = {},
                       std::optional<float> z = {}) {
    return {v.x + x.value_or(0), v.y + y.value_or(0), v.z + z.value_or(0)};
  }
  // The unit direction from source to destination; zero when they (nearly) coincide.
  static glm::vec3 DirectionTo(glm::vec3 source, glm::vec3 destination);
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }
  // An angle in degrees folded into (-360, 180].
  static float WrapAngle(float angle);
  // The integer among the text's blanks; -1, with a warning line, when there is none.
  static int ConvertExcelToInt(std::string_view input);

  template <class T>
  static engine::Ref<T> GetOrAdd(engine::GameObject& object) {
    if (engine::Ref<T> found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
  }
  // Drops the null (and destroyed) entries.
  template <class T>
  static void RefreshList(std::vector<engine::Ref<T>>& list) {
    for (size_t i = list.size(); i-- > 0;) {
      if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
};
