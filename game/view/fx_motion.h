// FxMotion: the little motion of a board effect each time the pool hands it out: it pops from `fromScale`
// to `toScale`, rises by `rise` and fades out over `time` seconds.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

class FxMotion : public engine::Component {
 public:
  float fromScale = 0.6f;
  float toScale = 1.1f;
  float rise = 0;
  float time = 0.35f;

  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override;

 private:
  float Alpha();
  void SetAlpha(float alpha);
  engine::Ref<engine::SpriteRenderer> sprite_;
  engine::Tween scale_, move_, fade_;
};
