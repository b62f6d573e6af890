/*
 * Takes objects from named pools and gives each back after one second. The two components differ
 * in who starts the timer: a bullet does so itself whenever it is enabled, while a sphere is timed
 * by PoolingExample, which also places it. Both end in Despawn.
 */
#include "samples/examples/pooling_example.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/input.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/main.h"
#include "framework/utility/time_utils.h"

void BulletPoolExample::OnEnable() { Invoke(&BulletPoolExample::Release, 1); }

void BulletPoolExample::Release() { Main::Pool()->Despawn(engine::Ref<engine::GameObject>(&gameObject())); }

void PoolingExample::Start() {
  if (bulletPrefab) Main::Pool()->Preload("Bullet", bulletPrefab->gameObject(), 10);
}

void PoolingExample::Update() {
  if (!spherePrefab) return;
  if (engine::Input::GetKeyDown(engine::Key::Space))
    PlaceAndReturnLater(Main::Pool()->Spawn("Sphere", *spherePrefab, 1));
  // Get hands out only from a pool that exists: nothing before the first Space.
  if (engine::Input::GetKeyDown(engine::Key::G))
    PlaceAndReturnLater(Main::Pool()->Get("Sphere", *spherePrefab));
}

void PoolingExample::PlaceAndReturnLater(engine::Ref<engine::GameObject> sphere) {
  // Get may come back empty, in which case there is nothing to place or return.
  if (!sphere) return;
  auto& random = engine::SharedRandom();
  sphere->transform().SetPosition({random.Range(-5, 5), random.Range(-5, 5), 0});
  // The reference is captured by value, because the parameter is gone by the time the delay ends.
  Zorv::Utils::TimeUtils::DoDelay(*this, 1, [sphere] { Main::Pool()->Despawn(sphere); });
}
