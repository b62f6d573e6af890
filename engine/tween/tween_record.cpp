/*
 * Lets the same tween code drive a float or a 2-, 3- or 4-vector: Get widens the getter's result
 * to a 4-vector with zeros, and Set narrows it back to the setter's type. Record::Reset empties a
 * record for its next tween.
 */
#include "engine/tween/tween_record.h"

namespace engine::tween_detail {
namespace {

glm::vec4 Widen(float v) { return {v, 0, 0, 0}; }
glm::vec4 Widen(const glm::vec2& v) { return {v, 0, 0}; }
glm::vec4 Widen(const glm::vec3& v) { return {v, 0}; }
glm::vec4 Widen(const glm::vec4& v) { return v; }

template <class T>
T Narrow(const glm::vec4& v) {
  if constexpr (std::is_same_v<T, float>) {
    return v.x;
  } else {
    // Converting to a shorter vector drops the trailing components, here the padding that Widen
    // added.
    return T(v);
  }
}

}  // namespace

glm::vec4 ValueAccess::Get() const {
  return std::visit(
      [](const auto& a) -> glm::vec4 {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) {
          return glm::vec4(0);
        } else {
          return Widen(a.get());
        }
      },
      accessor);
}

void ValueAccess::Set(const glm::vec4& v) const {
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (!std::is_same_v<A, std::monostate>) {
          using T = std::decay_t<decltype(a.get())>;
          a.set(Narrow<T>(v));
        }
      },
      accessor);
}

bool ValueAccess::SetterAlive() const {
  return std::visit(
      [](const auto& a) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) {
          // With no accessor there is nothing to write to, so a value tween counts as gone.
          return false;
        } else {
          return a.set.IsAlive();
        }
      },
      accessor);
}

Object* ValueAccess::SetterTarget() const {
  return std::visit(
      [](const auto& a) -> Object* {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) {
          return nullptr;
        } else {
          return a.set.Target();
        }
      },
      accessor);
}

void Record::Reset() {
  // Keep the lists' memory: a warm runner makes tweens without allocating for them.
  std::vector<glm::vec3> keptPoints = std::move(points);
  std::vector<float> keptReach = std::move(reach);
  keptPoints.clear();
  keptReach.clear();
  *this = Record{};
  // Put back after the assignment, which replaces every member; clear() left their capacity in
  // place.
  points = std::move(keptPoints);
  reach = std::move(keptReach);
}

}  // namespace engine::tween_detail
