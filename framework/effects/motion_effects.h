// Idle motions of UI and scene objects, each on its own object, in game time: a bob (Mover), a swing
// (Pendulum), a spin and swell on a beat (PowerUpBack), a pulse of the scale (Pulsate), and a texture that
// scrolls through an image (ScrollMaterialUI).
#pragma once

#include "engine/tween/animation_curve.h"
#include "engine/ui/graphic.h"

class Appearer;
class ButtonEffect;

class Mover : public engine::Component {
 public:
  float speed = 1;
  float offset = 0;
  bool noNegatives = false;  // only to one side of the start
  glm::vec3 direction{0, 1, 0};
  glm::vec3 originalPosition{0};

  void Start() override { originalPosition = transform().localPosition(); }
  void Update() override;
  void Describe(engine::Fields& f) override;
};

class Pendulum : public engine::Component {
 public:
  float speed = 1.5f;  // scales only the random start
  float limit = 75;    // degrees
  bool randomStart = false;
  float random = 0;

  void Awake() override;
  void Update() override;
  void Describe(engine::Fields& f) override;
};

class PowerUpBack : public engine::Component {
 public:
  float RotationSpeed = 4;
  float DecaySpeed = 2;
  engine::AnimationCurve ScaleCurve;
  float DefaultScale = 1;
  float rotSpeed = 0;
  float BeatEffectRatio = 0;

  void Start() override { DefaultScale = transform().localScale().x; }
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  void RotateBeat() { BeatEffectRatio = 1; }
};

class Pulsate : public engine::Component {
 public:
  float amount = 0.1f;
  float speed = 1;
  bool oneSided = false;
  float delay = 0;
  float currentDelay = 0;
  glm::vec3 ratio{1};
  glm::vec3 originalScale{1};

  void OnEnable() override;
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Ref<Appearer> appearer;
  engine::Ref<ButtonEffect> buttonEffect;
};

// Scrolls the picture of its image (or raw image) through it with the game time, repeating.
class ScrollMaterialUI : public engine::Component {
 public:
  float scrollSpeedX = 0.1f;
  float scrollSpeedY = 0.1f;

  void Start() override;
  void Update() override;
  void Describe(engine::Fields& f) override { f("scrollSpeedX", scrollSpeedX)("scrollSpeedY", scrollSpeedY); }

 private:
  engine::Ref<engine::Image> rend;
  engine::Ref<engine::RawImage> raw_;
};
