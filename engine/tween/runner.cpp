/*
 * Ties a pool of tweens to a world and finds it again through a static list of live runners. The
 * constructor joins the list and hooks the world's Tweens phase, which advances the pool by that
 * world's clock. The destructor clears the pointer the hook tests, then leaves the list.
 */
#include "engine/tween/runner.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_pool.h"

namespace engine::tween {
namespace {

std::vector<Runner*>& Runners() {
  static std::vector<Runner*> runners;
  return runners;
}

}  // namespace

Runner::Runner(World& world)
    : world_(&world),
      pool_(std::make_unique<tween_detail::Pool>()),
      hookTarget_(std::make_shared<Runner*>(this)) {
  World* owner = world_;
  const bool taken =
      std::any_of(Runners().begin(), Runners().end(), [&](const Runner* r) { return r->world_ == owner; });
  if (taken) log::Error("tween runner: this world has one already; the second one runs no tweens");
  Runners().push_back(this);
  world.AddPhaseHook(Phase::Tweens, [target = hookTarget_, owner] {
    if (Runner* runner = *target) runner->pool_->Advance(owner->clock());
  });
}

Runner::~Runner() {
  *hookTarget_ = nullptr;
  std::erase(Runners(), this);
}

Runner* Runner::Current() {
  if (!World::HasCurrent()) return nullptr;
  World* world = &World::Current();
  for (Runner* runner : Runners()) {
    // The earliest runner made for a world wins, so a second gets no tweens while the first lives.
    if (runner->world_ == world) return runner;
  }
  return nullptr;
}

size_t Runner::activeCount() const { return pool_->liveCount(); }

}  // namespace engine::tween
