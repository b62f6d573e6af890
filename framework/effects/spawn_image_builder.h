// SpawnImageBuilder: sets up and starts a coin burst. Every setter writes straight into the one effect, so
// what it sets stays for later bursts too:
//
//   SpawnImageBuilder().SetIndexIcon(0).SetStartTransform(from).SetEndPoint(counter)
//       .SetOnCompleted(Delegate<void()>(this, &CoinUI::CountUp)).BuildWithTransform();
#pragma once

#include "framework/effects/ui_move_effect.h"

// Forwards settings to the shared UIMoveEffect through a chain of calls, holding nothing but a
// reference to it. Each setter passes a small lambda to Set, which applies it at once and returns
// the builder. A later setter of the same field therefore wins, and a Build call should come last
// in the chain. With no effect instance the whole chain does nothing.
class SpawnImageBuilder {
 public:
  SpawnImageBuilder() : _img(UIMoveEffect::Instance()) {}

  SpawnImageBuilder& SetIndexIcon(int indexIcon) {
    return Set([&](UIMoveEffect& e) { e.indexIcon = indexIcon; });
  }
  SpawnImageBuilder& SetStartTransform(engine::Transform& startPoint) {
    return Set([&](UIMoveEffect& e) { e.pointSpawn = startPoint; });
  }
  // The canvas point is worked out during this call, so the transform and canvas must already be
  // in place; moving them afterwards does not update it.
  SpawnImageBuilder& SetStartPosition(const engine::Transform& transform,
                                      const engine::RectTransform& canvasRect) {
    return Set(
        [&](UIMoveEffect& e) { e.startPosition = UIMoveEffect::CanvasPointOf(transform, canvasRect); });
  }
  SpawnImageBuilder& SetEndPoint(engine::Transform& endPoint) {
    return Set([&](UIMoveEffect& e) { e.target = endPoint; });
  }
  // Replaces the callback set by an earlier chain. With no effect instance the callback is dropped
  // and does not run.
  SpawnImageBuilder& SetOnCompleted(engine::Delegate<void()> onCompleted) {
    return Set([&](UIMoveEffect& e) { e.onCompleted = std::move(onCompleted); });
  }
  SpawnImageBuilder& SetRandomX(glm::vec2 randomX) {
    return Set([&](UIMoveEffect& e) { e.randomX = randomX; });
  }
  SpawnImageBuilder& SetRandomY(glm::vec2 randomY) {
    return Set([&](UIMoveEffect& e) { e.randomY = randomY; });
  }
  SpawnImageBuilder& SetTimeDrop(float v) {
    return Set([&](UIMoveEffect& e) { e.timeDrop = v; });
  }
  SpawnImageBuilder& SetSpeedDrop(float v) {
    return Set([&](UIMoveEffect& e) { e.speedDrop = v; });
  }
  SpawnImageBuilder& SetTimeFly(float v) {
    return Set([&](UIMoveEffect& e) { e.timeFly = v; });
  }
  SpawnImageBuilder& SetSpeedFly(float v) {
    return Set([&](UIMoveEffect& e) { e.speedFly = v; });
  }
  SpawnImageBuilder& SetNumberOfCoins(int n) {
    return Set([&](UIMoveEffect& e) { e.numberOfCoins = n; });
  }
  SpawnImageBuilder& SetDelayMove(float v) {
    return Set([&](UIMoveEffect& e) { e.delayMove = v; });
  }
  SpawnImageBuilder& SetUseJump(bool v) {
    return Set([&](UIMoveEffect& e) { e.isUseJump = v; });
  }

  void BuildWithTransform() {
    if (_img) _img->SpawnImagesTransform();
  }
  void BuildWithPosition() {
    if (_img) _img->SpawnImageWithPosition();
  }

 private:
  // Change runs before Set returns, which is what lets the setters capture their arguments by
  // reference. Keeping it for later would leave those references dangling.
  template <class Change>
  SpawnImageBuilder& Set(Change change) {
    if (_img) change(*_img);
    return *this;
  }

  engine::Ref<UIMoveEffect> _img;
};
