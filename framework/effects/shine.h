// Shine: a glint that sweeps across a UI image now and then. The glint is a pale slanted band, clipped to
// the image's rectangle less `inset` on each side so that it stays off rounded corners; `shinePositon` runs
// from 0 to 1 along a smootherstep curve during each sweep and carries the band from the left edge to the
// right. Sweeps run in game time. The band carries `spriteMaterial` when one is given, so the material's
// main colour tints the glint.
#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"

class Shine : public engine::Component {
 public:
  engine::Ref<engine::Material> spriteMaterial;
  float shinePositon = 0;
  float shineSpeed = 0;  // sweeps per second; 0 or less: no sweep
  bool loop = false;
  int shineRepeats = 0;
  float shineWaitTime = 0;
  engine::Color bandColor{1, 1, 1, 0.45f};
  float bandWidth = 0.18f;  // of the image's width
  float bandSlant = 20;     // degrees
  float inset = 12;         // units kept clear at the image's edges

  void StartShine(float delay);
  void StopShine();
  bool sweeping() const { return sweeping_; }

  void Start() override { StartShine(0); }
  void LateUpdate() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Routine ShineRoutine(float delay);
  engine::Routine Sweep();
  static float ShineCurve(float x) { return x * x * x * (x * (6 * x - 15) + 10); }
  void MakeBand();

  engine::RoutineId shineRoutine = 0;
  engine::Ref<engine::GameObject> frame_;
  engine::Ref<engine::Image> band_;
  bool sweeping_ = false;
};
