// UIMoveEffect: the coin burst. Icons appear at a start point on the UI, scatter a little, and fly one after
// another to a target (the coin counter); each arrival plays "coin_add" with a heavy pulse. Icons and their
// parent come from the pool groups "icon" and "CoinParent". Start bursts through SpawnImageBuilder.
//
// The settings live here, not in the caller: a value set for one burst stays for every later one. A burst
// reads them as it runs, so a second burst started meanwhile changes the first one's remaining icons too.
// Bursts run in game time.
#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "framework/patterns/singletons.h"

class UIMoveEffect : public Zorv::SingletonMono<UIMoveEffect> {
 public:
  engine::Ref<engine::Canvas> canvas;  // the UI service's canvas when not set
  std::vector<engine::Ref<engine::GameObject>> iconClones;
  int indexIcon = 0;
  glm::vec2 randomX{-30, 30};
  glm::vec2 randomY{-20, -30};
  float timeDrop = 0.15f;
  float speedDrop = 1.5f;
  float timeFly = 1;
  float speedFly = 3;
  int numberOfCoins = 10;
  float delayMove = 0.15f;
  engine::Delegate<void()> onCompleted;
  engine::Ref<engine::GameObject> coinParent;
  engine::Ref<engine::Transform> pointSpawn;
  glm::vec3 startPosition{0};
  engine::Ref<engine::Transform> target;
  bool isDrop = true;
  bool isUseJump = true;
  float jumpPower = 3;
  int numjump = 1;
  engine::Ease ease = engine::Ease::Linear;

  void SpawnImagesTransform();
  void SpawnImageWithPosition();
  void SpawnImageWithRectTransform(int idx, engine::Transform& posInit, engine::Transform& posIcon,
                                   engine::Delegate<void()> completed = {});
  void SpawnImageWithPosition(int idx, engine::Transform& posInit, engine::Transform& posIcon,
                              engine::Delegate<void()> completed = {});
  // The point on the canvas over which a world point appears through the main camera.
  static glm::vec3 CanvasPointOf(const engine::Transform& world, const engine::RectTransform& canvasRect);

  void Start() override { SetUp(); }
  void Describe(engine::Fields& f) override;

 private:
  void SetUp();
  void Burst(glm::vec3 from);
  engine::Routine SpawnIcons(glm::vec3 from);
  engine::Routine Scatter(engine::Ref<engine::GameObject> icon, glm::vec3 from);
  engine::Routine Fly(engine::Ref<engine::GameObject> icon);
  void Arrive(const engine::Ref<engine::GameObject>& icon);

  bool setUp_ = false;
};
