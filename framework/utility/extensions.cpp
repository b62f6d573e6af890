/*
 * Implements the scene, colour, vector and text helpers that are not inline in the header. They
 * keep no state between calls apart from the constant table of colour names. Bad input mostly ends
 * in a fallback rather than an exception: an unknown layer name or an unreadable number logs a
 * warning, an unreadable colour turns white, and null list entries are passed over. Both overloads
 * that take a layer name resolve it through NamedLayer before they touch an object.
 */
#include "framework/utility/extensions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

void Extensions::SetTopSibling(engine::Transform& transform) {
  // Indices start at 0, so with four siblings the last place is 3. A transform without a parent is
  // left as it is.
  if (engine::Transform* parent = transform.parent()) transform.SetSiblingIndex(parent->childCount() - 1);
}

void Extensions::SetSiblingIndex(engine::Transform& transform, int index) {
  // A negative index is raised to 0 first, because the cast to size_t would turn -1 into a huge
  // number.
  transform.SetSiblingIndex(static_cast<size_t>(index < 0 ? 0 : index));
}

void Extensions::SetBottomSibling(engine::Transform& transform) { transform.SetSiblingIndex(0); }

void Extensions::DeActiveAllGameObject(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const engine::Ref<engine::GameObject>& object : objects) {
    if (object) object->SetActive(false);
  }
}

void Extensions::DestroyAllChildren(engine::Transform& parent) {
  // Counting down keeps the remaining indices valid whether or not a destroyed child leaves the
  // list at once. The test i-- > 0 also ends the loop cleanly for no children, where an unsigned i
  // >= 0 would not.
  for (size_t i = parent.childCount(); i-- > 0;) engine::Destroy(&parent.GetChild(i)->gameObject());
}

void Extensions::SetLayer(engine::GameObject& object, int layer, bool applyToChildren) {
  object.SetLayer(layer);
  if (!applyToChildren) return;
  // The recursion reaches inactive children as well, unlike SetLayerAllChildren.
  for (engine::Transform* child : object.transform().children()) SetLayer(child->gameObject(), layer, true);
}

namespace {

// The layer of that name; none, with a warning line, when no layer has it.
std::optional<int> NamedLayer(std::string_view nameLayer, const engine::GameObject& object) {
  const int layer = engine::World::Current().layers().NameToLayer(nameLayer);
  if (layer >= 0) return layer;
  engine::log::Warning("SetLayer: no layer is named '{}'; {} keeps its layer", nameLayer, object.name());
  return std::nullopt;
}

}  // namespace

void Extensions::SetLayer(engine::GameObject& object, std::string_view nameLayer) {
  if (const std::optional<int> layer = NamedLayer(nameLayer, object)) object.SetLayer(*layer);
}

void Extensions::SetLayerAllChildren(engine::GameObject& object, std::string_view nameLayer) {
  const std::optional<int> named = NamedLayer(nameLayer, object);
  if (!named) return;
  const int layer = *named;
  object.SetLayer(layer);
  // A stack of transforms still to visit takes the place of recursion. It starts from a copy of
  // the child list, so pushing and popping does not disturb the hierarchy.
  std::vector<engine::Transform*> pending(object.transform().children());
  while (!pending.empty()) {
    engine::GameObject& next = pending.back()->gameObject();
    pending.pop_back();
    // An inactive object is skipped before its children are pushed, so its whole subtree keeps its
    // layers. If the starting object is itself inactive in the hierarchy, only that object
    // changes.
    if (!next.activeInHierarchy()) continue;
    next.SetLayer(layer);
    pending.insert(pending.end(), next.transform().children().begin(), next.transform().children().end());
  }
}

void Extensions::RotationAsixY(engine::Transform& transform) {
  transform.SetEulerAngles({0, transform.eulerAngles().y, 0});
}

void Extensions::SetPosRect(engine::Transform& transform, glm::vec3 pos) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform))
    rect->SetAnchoredPosition({pos.x, pos.y});
}

engine::Color Extensions::ParseHtmlColor(std::string_view text) {
  static const std::map<std::string, engine::Color, std::less<>> named = {
      {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}},
      {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
  };
  // Names match exactly, in lower case and without a '#'; "Red" falls through to white.
  if (auto it = named.find(text); it != named.end()) return it->second;
  const engine::Color white = engine::Color::White();
  if (text.empty() || text[0] != '#') return white;
  std::string digits(text.substr(1));
  if (digits.size() == 3 || digits.size() == 4) {
    std::string doubled;
    // The short form repeats each digit: "f80" becomes "ff8800".
    for (char c : digits) doubled += {c, c};
    digits = doubled;
  }
  // Without alpha digits the colour is opaque.
  if (digits.size() == 6) digits += "ff";
  if (digits.size() != 8) return white;
  uint32_t rgba = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16);
  // Parsing stops at the first character that is no hex digit, so the end must be checked too:
  // "#12345g" becomes "12345gff", stops at the g and gives white.
  if (error != std::errc() || end != digits.data() + digits.size()) return white;
  // Red sits in the top byte and alpha in the lowest: for "#ff880080" channel(24) is 255 / 255 = 1
  // and channel(0) is 128 / 255, about 0.5.
  auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255.0f; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

// A missing material in the list is skipped: the others still change.
void Extensions::SetColorMaterials(const std::vector<engine::Ref<engine::Material>>& materials,
                                   std::string_view nameID, engine::Color color) {
  for (const engine::Ref<engine::Material>& material : materials) {
    if (material) SetColorMaterial(*material, nameID, color);
  }
}

glm::vec3 Extensions::DirectionTo(glm::vec3 source, glm::vec3 destination) {
  const glm::vec3 d = destination - source;
  const float length = glm::length(d);
  // The threshold keeps the division away from a zero length, which would give NaN components.
  return length > 0.00001f ? d / length : glm::vec3(0);
}

float Extensions::WrapAngle(float angle) {
  // fmod keeps the sign of the angle: 630 leaves 270 and then gives -90, while -270 stays -270.
  const float a = std::fmod(angle, 360.0f);
  return a > 180 ? a - 360 : a;
}

int Extensions::ConvertExcelToInt(std::string_view input) {
  std::string cleaned;
  for (char c : input) {
    // Only the space character is dropped, so "1 200" reads as 1200, but a tab makes the text
    // fail.
    if (c != ' ') cleaned += c;
  }
  int value = 0;
  // from_chars accepts a minus sign but no plus, so a leading '+' is stepped over. A lone "+" is
  // left in place and fails to parse.
  const char* first = cleaned.data() + (cleaned.size() > 1 && cleaned[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(first, cleaned.data() + cleaned.size(), value);
  if (cleaned.empty() || error != std::errc() || end != cleaned.data() + cleaned.size()) {
    engine::log::Warning("Unable to convert '" + cleaned + "' to an integer.");
    return -1;
  }
  return value;
}
