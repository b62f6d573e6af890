/*
 * Restarts the scale, rise and fade tweens at every enable and kills them at every disable, so a
 * reused object begins afresh.
 */
#include "game/view/fx_motion.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

void FxMotion::Describe(engine::Fields& f) {
  f("fromScale", fromScale)("toScale", toScale)("rise", rise)("time", time);
}

void FxMotion::OnEnable() {
  sprite_ = GetComponent<engine::SpriteRenderer>();
  transform().SetLocalScale(glm::vec3(fromScale));
  scale_ = engine::tween::Scale(transform(), toScale, time).SetEase(engine::Ease::OutBack);
  // The rise is measured from the current position, so the object must be placed before it is
  // enabled.
  if (rise != 0) move_ = engine::tween::MoveY(transform(), transform().position().y + rise, time);
  if (!sprite_) return;
  // The previous run may have left the sprite transparent.
  SetAlpha(1);
  fade_ = engine::tween::Fade(engine::Delegate<float()>(this, &FxMotion::Alpha),
                              engine::Delegate<void(float)>(this, &FxMotion::SetAlpha), 0, time)
              .SetEase(engine::Ease::InQuad);
}

void FxMotion::OnDisable() {
  scale_.Kill();
  move_.Kill();
  fade_.Kill();
}

float FxMotion::Alpha() { return sprite_ ? sprite_->color.a : 1; }

void FxMotion::SetAlpha(float alpha) {
  if (sprite_) sprite_->color.a = alpha;
}
