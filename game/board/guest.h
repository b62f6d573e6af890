// Guests and their queue: a Guest walks along the queue and hops onto a car; PointSpawnGuest holds the 14
// queue places (place 13 is the head) and the walking paths; GuestCount shows how many are left; EmojiCtrl
// pops a face above a guest.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "game/board/base_object.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

class Guest : public BaseObject {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Animator> animator;
  int color = 0;

  void Init(int color);
  void MoveToTarget(std::vector<glm::vec3> path, float timeDelay, engine::Delegate<void()> cb);
  void MoveToCar(engine::Transform& carTf, glm::vec3 pos, engine::Delegate<void()> cb);
  void Describe(engine::Fields& f) override;

 private:
  void OnWalkWaypoint(int index);
  void OnWalkDone();
  void OnSeated();

  std::vector<glm::vec3> path_;
  engine::Delegate<void()> done_;
  engine::Ref<engine::Transform> car_;
  glm::vec3 seat_{0};
};

class PointSpawnGuest : public engine::Component {
 public:
  static constexpr int maxGuest = 14;
  std::array<glm::vec3, 3> path{};  // tail end, corner, head
  std::array<glm::vec3, maxGuest> listPoint{};
  glm::vec2 posSpawnGuest{0};

  void CreateListPoint();
  glm::vec3 GetPoint(int place) const { return listPoint[place]; }
  std::vector<glm::vec3> GetPathMove(glm::vec3 current, glm::vec3 target) const;
  void Describe(engine::Fields& f) override;
};

class GuestCount : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> _guestCountTxt;
  void UpdateCount(int count);
  void Describe(engine::Fields& f) override;
};

class EmojiCtrl : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> badEmojisPref;
  std::vector<engine::Ref<engine::GameObject>> goodEmojisPref;
  void SpawnEmoji(bool isBad, glm::vec3 pos);
  void Describe(engine::Fields& f) override;
};
