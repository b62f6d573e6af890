/*
 * Walks guests along a queue with one corner, seats them in cars, and shows the guest count and
 * emojis. PointSpawnGuest supplies the places and the waypoints between them, in the form that
 * Guest::MoveToTarget takes. A guest has one tween and one stored callback, so each new move
 * replaces the one before; the callback runs when the walk or the hop completes.
 */
#include "game/board/guest.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "framework/native/native_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "game/data/car_data.h"
#include "game/data/constants.h"

void Guest::Describe(engine::Fields& f) { f("spriteRenderer", spriteRenderer)("animator", animator); }

void Guest::Init(int newColor) {
  color = newColor;
  // A seated guest was enlarged to 1.2, so the scale is reset for its next use. The colour indexes
  // guestAnimators unchecked and must be a valid entry.
  transform().SetLocalScale(glm::vec3(1));
  animator->states = CarData::Instance()->guestAnimators[color].states;
  animator->SetBool("isRun", false);
  animator->Play("idle");
  tween.Kill();
}

void Guest::MoveToTarget(std::vector<glm::vec3> path, float timeDelay, engine::Delegate<void()> cb) {
  // The path must hold at least one point. The draw order is taken from the destination and kept
  // for the whole walk: ending at (2, -5) gives 980 + 1050 = 2030, and places further left or
  // lower are drawn in front.
  const glm::vec3 last = path.back();
  spriteRenderer->sortingOrder = int((100 - last.x) * 10) + int((100 - last.y) * 10);
  tween.Kill();
  float length = 0;
  glm::vec3 from = transform().position();
  for (const glm::vec3& p : path) {
    length += glm::distance(from, p);
    from = p;
  }
  path_ = std::move(path);
  done_ = std::move(cb);
  animator->SetBool("isRun", true);
  // A quarter of a second per unit keeps the pace equal on all paths: 8 units take 2 seconds,
  // after the delay.
  tween = engine::tween::MovePath(transform(), path_, length * 0.25f)
              .SetEase(engine::Ease::Linear)
              .SetDelay(timeDelay)
              .OnWaypoint(engine::Delegate<void(int)>(this, &Guest::OnWalkWaypoint))
              .OnComplete(engine::Delegate<void()>(this, &Guest::OnWalkDone));
}

// Index 0 as the walk starts, k on reaching the k-th point; reaching the last point turns to nothing more.
void Guest::OnWalkWaypoint(int index) {
  if (index >= int(path_.size())) return;
  // The front view needs a drop of more than 0.1 to the next point; level, rising or barely
  // falling legs use the side view.
  animator->Play(path_[index].y + 0.1f < transform().position().y ? "run_front" : "run_left");
}

void Guest::OnWalkDone() {
  // The callback may start another move, which replaces done_ while it runs, so a copy is called.
  const engine::Delegate<void()> cb = done_;
  if (cb) cb();
  animator->SetBool("isRun", false);
  if (animator->currentState() != "sit") animator->Play("idle");
}

// The hop aims at where the car is now, not at the seat. `pos` is local to the car and is applied
// only in OnSeated, once the guest has become the car's child.
void Guest::MoveToCar(engine::Transform& carTf, glm::vec3 pos, engine::Delegate<void()> cb) {
  tween.Kill();
  car_ = engine::Ref<engine::Transform>(&carTf);
  seat_ = pos;
  done_ = std::move(cb);
  tween = engine::tween::Move(transform(), carTf.position(), 0.1f)
              .SetEase(engine::Ease::Linear)
              .OnComplete(engine::Delegate<void()>(this, &Guest::OnSeated));
}

void Guest::OnSeated() {
  if (auto native = Main::Native()) native->Vibrate(/*effectType=*/2);  // heavy
  animator->SetBool("isRun", false);
  animator->Play("sit");
  // If the car is gone by now, the guest stays where the hop ended, but the callback still runs.
  if (car_) {
    transform().SetParent(car_.get(), false);
    transform().SetLocalPosition(seat_);
    transform().SetLocalScale(glm::vec3(1.2f));
  }
  // Seats are filled front to back; the lower rows are drawn in front of the higher ones.
  spriteRenderer->sortingOrder = 10000 - int(seat_.y * 10);
  if (auto sound = Main::Sound()) sound->Play("car_passenger_pick_up", /*loop=*/false);
  const engine::Delegate<void()> cb = done_;
  if (cb) cb();
}

void PointSpawnGuest::Describe(engine::Fields& f) { f("path", path)("posSpawnGuest", posSpawnGuest); }

// Places 0 to 3 split the tail arm into thirds and 3 to 13 split the head arm into tenths, with
// the corner at place 3. A tail arm from x -3 to x 0 has its places at -3, -2, -1 and 0. GetPoint
// returns zeros until this has run.
void PointSpawnGuest::CreateListPoint() {
  const glm::vec3 p0 = path[0], p1 = path[1], p2 = path[2];
  listPoint[0] = p0;
  for (int k = 1; k <= 2; ++k) listPoint[k] = p0 + float(k) / 3.0f * (p1 - p0);
  listPoint[3] = p1;
  for (int k = 1; k <= 9; ++k) listPoint[3 + k] = p1 + float(k) / 10.0f * (p2 - p1);
  listPoint[13] = p2;
}

std::vector<glm::vec3> PointSpawnGuest::GetPathMove(glm::vec3 current, glm::vec3 target) const {
  // Assumes that one arm rises from the corner and the other runs to its left. Two positions on
  // the same arm are joined directly; otherwise the walk goes by the corner, so that guests do not
  // cut across. A position within 0.1 of the corner counts as on neither arm.
  const glm::vec3 corner = path[1];
  const bool bothAbove = current.y - corner.y > 0.1f && target.y - corner.y > 0.1f;
  const bool bothLeft = current.x - corner.x < -0.1f && target.x - corner.x < -0.1f;
  if (bothAbove || bothLeft) return {target};
  return {corner, target};
}

void GuestCount::Describe(engine::Fields& f) { f("_guestCountTxt", _guestCountTxt); }

void GuestCount::UpdateCount(int count) {
  if (_guestCountTxt) _guestCountTxt->text = fmt::format("{}", count);
}

void EmojiCtrl::Describe(engine::Fields& f) {
  f("badEmojisPref", badEmojisPref)("goodEmojisPref", goodEmojisPref);
}

void EmojiCtrl::SpawnEmoji(bool isBad, glm::vec3 pos) {
  const auto& templates = isBad ? badEmojisPref : goodEmojisPref;
  if (templates.empty()) return;
  // The result is used as an index, so this relies on Range leaving out its upper bound.
  const auto& pick = templates[engine::SharedRandom().Range(0, int(templates.size()))];
  engine::Ref<engine::GameObject> emoji = Main::Pool()->Spawn(CGroupPool::Entity, *pick);
  emoji->transform().SetPosition(pos);
}
