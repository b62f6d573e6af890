// Object pools: copies of a template handed out by group name and taken back, never destroyed in play.
//
//   Main::Pool()->Preload("Bullet", *bulletPrefab, 10);     // ten ready bullets
//   auto sphere = Main::Pool()->Spawn("Sphere", *spherePrefab);
//   Main::Pool()->Despawn(sphere);
#pragma once

#include "engine/assets/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

// A pooled object that returns itself a second after each hand-out. Its template is inactive, so that the
// copies the pool makes ready are not enabled, and so not released, before they are handed out.
class BulletPoolExample : public engine::Component {
 public:
  void OnEnable() override;
  void Release();
};

// Keys Space (spawn a sphere) and G (get one from an existing pool); each goes back a second later.
class PoolingExample : public engine::Component {
 public:
  engine::Ref<BulletPoolExample> bulletPrefab;
  engine::Ref<engine::GameObject> spherePrefab;
  void Start() override;
  void Update() override;
  void Describe(engine::Fields& f) override { f("bulletPrefab", bulletPrefab)("spherePrefab", spherePrefab); }

 private:
  void PlaceAndReturnLater(engine::Ref<engine::GameObject> sphere);
};
