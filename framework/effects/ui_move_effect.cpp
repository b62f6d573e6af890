/*
 * Runs a burst as a chain of routines. The public calls store their settings in the members and
 * end in Burst, which starts SpawnIcons; that takes icons from the pool one by one and starts a
 * Scatter and then a Fly for each, and the finished flight calls Arrive, which gives the icon
 * back. Every wait lets other code run, so handles and settings are checked again after it.
 */
#include "framework/effects/ui_move_effect.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/native/native_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/registry/main.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/utility/time_utils.h"

namespace {

constexpr const char* kParentGroup = "CoinParent";
constexpr const char* kIconGroup = "icon";

void PulseHeavy() {
  if (engine::Ref<Zorv::NativeManager> native = Main::Native()) native->Vibrate(2);
}

}  // namespace

void UIMoveEffect::Describe(engine::Fields& f) {
  f("canvas", canvas)("iconClones", iconClones)("indexIcon", indexIcon)("randomX", randomX)("randomY",
                                                                                            randomY);
  f("timeDrop", timeDrop)("speedDrop", speedDrop)("timeFly", timeFly)("speedFly", speedFly);
  f("numberOfCoins", numberOfCoins)("delayMove", delayMove)("pointSpawn", pointSpawn);
  f("startPosition", startPosition)("target", target)("isDrop", isDrop)("isUseJump", isUseJump);
  f("jumpPower", jumpPower)("numjump", numjump)("ease", ease);
}

void UIMoveEffect::SetUp() {
  // Reached from Start and from each burst, so a burst asked for before Start still finds the
  // canvas and the parent ready.
  if (setUp_) return;
  setUp_ = true;
  if (!canvas) {
    if (engine::Ref<UIManager> ui = Main::UI()) canvas = ui->GetCanvas();
  }
  for (const engine::Ref<engine::GameObject>& icon : iconClones) {
    // Originals that sit in the scene are hidden so that they do not show beside the icons of a
    // burst.
    if (icon && !icon->isTemplate()) icon->SetActive(false);
  }
  // Stays inactive: it is only the pattern handed to the pool, and icons hang under the object the
  // pool returns.
  engine::GameObject& parent = engine::CreateUiObject("iconMoveParent", &transform());
  parent.SetActive(false);
  coinParent = parent;
}

void UIMoveEffect::SpawnImagesTransform() {
  // The position is copied here, so moving pointSpawn later does not shift a running burst.
  // Without a pointSpawn nothing starts and onCompleted is not called.
  if (pointSpawn) Burst(pointSpawn->position());
}

void UIMoveEffect::SpawnImageWithPosition() { Burst(startPosition); }

void UIMoveEffect::SpawnImageWithRectTransform(int idx, engine::Transform& posInit,
                                               engine::Transform& posIcon,
                                               engine::Delegate<void()> completed) {
  indexIcon = idx;
  pointSpawn = posInit;
  target = posIcon;
  onCompleted = std::move(completed);
  SpawnImagesTransform();
}

void UIMoveEffect::SpawnImageWithPosition(int idx, engine::Transform& posInit, engine::Transform& posIcon,
                                          engine::Delegate<void()> completed) {
  // Must come first, because it may fill in the canvas that the conversion below needs.
  SetUp();
  indexIcon = idx;
  // Here posInit is an object in the world, so its position is mapped to the canvas;
  // SpawnImageWithRectTransform uses the position unchanged. Without a canvas the previous
  // startPosition is used.
  if (canvas && canvas->rectTransform()) startPosition = CanvasPointOf(posInit, *canvas->rectTransform());
  target = posIcon;
  onCompleted = std::move(completed);
  SpawnImageWithPosition();
}

glm::vec3 UIMoveEffect::CanvasPointOf(const engine::Transform& world,
                                      const engine::RectTransform& canvasRect) {
  engine::Ref<engine::Camera> camera = engine::Camera::main();
  const glm::vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera.get(), world.position());
  // Starts as the world position, which is the answer if the conversion leaves it untouched.
  glm::vec3 point = world.position();
  engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(canvasRect, screen, nullptr, point);
  return point;
}

void UIMoveEffect::Burst(glm::vec3 from) {
  SetUp();
  engine::Routine routine = SpawnIcons(from);
  StartRoutine(std::move(routine));
}

engine::Routine UIMoveEffect::SpawnIcons(glm::vec3 from) {
  engine::Ref<Zorv::PoolManager> pool = Main::Pool();
  if (!pool || !coinParent) co_return;
  engine::Ref<engine::GameObject> parent = pool->Spawn(kParentGroup, *coinParent, 1);
  if (canvas) parent->transform().SetParent(&canvas->transform());
  parent->transform().SetLocalPosition(glm::vec3(0));
  parent->transform().SetLocalScale(glm::vec3(1));
  // Whole seconds: 15 icons keep the parent for one second, not 1.5.
  const int wholeSeconds = numberOfCoins / 10;
  // The default settings give 0.15 + 1 = 1.15 seconds, counted from before the first icon appears.
  const float keep = delayMove + static_cast<float>(wholeSeconds);
  engine::tween::DelayedCall(keep, engine::Delegate<void()>::Bind(*this, [parent] {
                               // The pool is looked up again when the time comes, as it may be
                               // gone by then.
                               if (engine::Ref<Zorv::PoolManager> p = Main::Pool(); p && parent)
                                 p->Despawn(parent);
                             }));
  for (int i = 0; i < numberOfCoins; ++i) {
    // Checked for each icon because indexIcon and iconClones can change during the wait below.
    // Leaving the loop here still reaches onCompleted.
    if (indexIcon < 0 || indexIcon >= static_cast<int>(iconClones.size()) || !iconClones[indexIcon]) break;
    if (!parent) break;
    engine::Ref<engine::GameObject> icon = pool->Spawn(kIconGroup, *iconClones[indexIcon], 1);
    icon->transform().SetPosition(from);
    icon->transform().SetParent(&parent->transform());
    icon->transform().SetLocalScale(glm::vec3(1));
    // Read after parenting, so that clearing z puts the icon in the plane of its parent.
    const glm::vec3 local = icon->transform().localPosition();
    icon->transform().SetLocalPosition({local.x, local.y, 0});
    icon->SetActive(true);
    if (gameObject().activeInHierarchy()) {
      engine::Routine scatter = Scatter(icon, from);
      StartRoutine(std::move(scatter));
    }
    co_await engine::Wait(engine::SharedRandom().Range(0.01f, 0.03f));
    // Asked a second time because the object may have been deactivated during the wait.
    if (gameObject().activeInHierarchy()) {
      engine::Routine fly = Fly(icon);
      StartRoutine(std::move(fly));
    }
  }
  // Called once the last icon has been sent on its way, while flights may still be in the air.
  onCompleted();
}

// Moves the same transform as Fly, so timeDrop has to end before the flight begins. By default the
// scatter lasts 0.15 seconds and the flight starts at least 0.01 + 0.15 + 0.01 = 0.17 seconds
// after it.
engine::Routine UIMoveEffect::Scatter(engine::Ref<engine::GameObject> icon, glm::vec3 from) {
  engine::Random& random = engine::SharedRandom();
  const glm::vec3 spot =
      from + glm::vec3(random.Range(randomX.x, randomX.y), random.Range(randomY.x, randomY.y), 0);
  if (!isDrop) {
    icon->transform().SetPosition(spot);
    co_return;
  }
  const glm::vec3 goal(spot.x, spot.y, 0);
  for (float t = 0; t < timeDrop; t += engine::Time::deltaTime()) {
    if (!icon) co_return;
    const glm::vec3 at = icon->transform().position();
    const glm::vec3 gap = goal - at;
    // The step grows with the time passed, and speedDrop divides it, so a larger speedDrop means
    // slower icons: at t = 0.075 the default 1.5 gives a step of 0.05.
    const float step = t / speedDrop;
    const float distance = glm::length(gap);
    // A gap no longer than the step lands exactly on the goal, which avoids overshooting and
    // dividing by a zero distance.
    icon->transform().SetPosition(distance <= step || distance == 0 ? goal : at + gap / distance * step);
    co_await engine::NextFrame();
  }
}

engine::Routine UIMoveEffect::Fly(engine::Ref<engine::GameObject> icon) {
  co_await engine::Wait(delayMove + engine::SharedRandom().Range(0.01f, 0.02f));
  if (!icon || !target) co_return;
  // Read once after the wait: a target that moves during the flight is not followed.
  const glm::vec3 to = target->position();
  engine::Transform& moving = icon->transform();
  engine::Tween flight = isUseJump ? engine::tween::Jump(moving, to, jumpPower, numjump, timeFly)
                                   : engine::tween::Move(moving, to, timeFly);
  flight.SetEase(ease).OnComplete(engine::Delegate<void()>::Bind(*this, [this, icon] { Arrive(icon); }));
}

void UIMoveEffect::Arrive(const engine::Ref<engine::GameObject>& icon) {
  if (engine::Ref<Zorv::PoolManager> pool = Main::Pool(); pool && icon) pool->Despawn(icon);
  if (engine::Ref<Zorv::SoundManager> sound = Main::Sound()) sound->Play("coin_add", /*loop=*/false);
  PulseHeavy();
}
