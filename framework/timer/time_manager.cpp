/*
 * Creates timers, keeps each in the per-frame or the physics list, and ticks them. Create fills a
 * timer in and Add lists it; Update and FixedUpdate each pass their own list to TickAll. Removal
 * is shared with the timer: its Dispose clears the owner and calls back UpdateListTimer, which
 * drops whatever is finished from both lists. Since callbacks can change the lists in the middle
 * of a walk, walks run over copies, and listed_ tells TickAll which timers have gone.
 */
#include "framework/timer/time_manager.h"

#include <algorithm>

#include "engine/scene/world.h"

TimeManager::TimerPtr TimeManager::Add(TimerPtr timer, bool useFixedUpdate) {
  timer->manager_ = engine::Ref<TimeManager>(this);
  timer->listed_ = true;
  (useFixedUpdate ? fixedUpdateTimers_ : updateTimers_).push_back(timer);
  return timer;
}

TimeManager::TimerPtr TimeManager::Create(engine::GameObject& owner, float duration, bool useFixedUpdate,
                                          Timer::Callback onDispose) {
  auto timer = std::make_shared<Timer>();
  timer->owner = engine::Ref<engine::GameObject>(owner);
  timer->count = 1;
  timer->duration = duration;
  timer->interval = timer->Now() + duration;
  timer->OnExit = std::move(onDispose);
  return Add(std::move(timer), useFixedUpdate);
}

TimeManager::TimerPtr TimeManager::Create(engine::GameObject& owner, bool useFixedUpdate) {
  auto timer = std::make_shared<Timer>();
  timer->owner = engine::Ref<engine::GameObject>(owner);
  // Counting down from -1 moves away from the 0 that ends a timer: -1, -2, -3 and so on.
  timer->count = -1;
  timer->duration = 0;
  timer->interval = timer->Now();
  return Add(std::move(timer), useFixedUpdate);
}

void TimeManager::PauseAllTimers() {
  for (auto* list : {&updateTimers_, &fixedUpdateTimers_}) {
    // Walks a copy, since an OnPause callback may create or remove timers.
    for (const TimerPtr& timer : std::vector<TimerPtr>(*list)) timer->Pause();
  }
}

void TimeManager::ResumeAllTimers() {
  for (auto* list : {&updateTimers_, &fixedUpdateTimers_}) {
    for (const TimerPtr& timer : std::vector<TimerPtr>(*list)) timer->Resume();
  }
}

void TimeManager::RemoveTimer(const TimerPtr& timer) {
  for (auto* list : {&updateTimers_, &fixedUpdateTimers_}) {
    auto it = std::find(list->begin(), list->end(), timer);
    if (it == list->end()) continue;
    timer->Dispose();  // its sweep takes the timer out, as it has no owner any more
    std::erase(*list, timer);
    timer->listed_ = false;
    // Add puts a timer in one list only, so the search can stop here.
    return;
  }
}

void TimeManager::DisposeAll(std::vector<TimerPtr>& list) {
  // The copy also keeps the timers alive while the sweeps inside Dispose shrink `list`.
  const std::vector<TimerPtr> walk = list;
  for (const TimerPtr& timer : walk) {
    if (!timer->disposed_) timer->Dispose();  // also those an earlier disposal swept out
  }
  // Timers that exit callbacks created meanwhile stay listed.
  for (const TimerPtr& timer : walk) {
    std::erase(list, timer);
    timer->listed_ = false;
  }
}

void TimeManager::ClearAllTimers() {
  DisposeAll(updateTimers_);
  DisposeAll(fixedUpdateTimers_);
}

void TimeManager::UpdateListTimer() {
  auto finished = [](const TimerPtr& timer) {
    const bool done = timer->count == 0 || !timer->owner;
    // Cleared here so that a walk in progress skips the timer, which its copy still holds.
    if (done) timer->listed_ = false;
    return done;
  };
  std::erase_if(updateTimers_, finished);
  std::erase_if(fixedUpdateTimers_, finished);
}

void TimeManager::TickAll(const std::vector<TimerPtr>& list, bool fixed) {
  // A snapshot, not the list itself: ticks may create, dispose and sweep timers.
  const std::vector<TimerPtr> walk = list;  // NOLINT(performance-unnecessary-copy-initialization)
  auto& clock = engine::World::Current().clock();
  for (size_t i = walk.size(); i-- > 0;) {
    Timer& timer = *walk[i];
    if (!timer.listed_) continue;  // disposed or swept out before its turn
    const double scaled = fixed ? clock.fixedTime() : clock.time();
    // An unscaled timer reads the real clock in both steps; `fixed` matters only to scaled ones.
    timer.Tick(static_cast<float>(timer.unscale ? clock.unscaledTime() : scaled));
  }
}

void TimeManager::Update() { TickAll(updateTimers_, false); }
void TimeManager::FixedUpdate() { TickAll(fixedUpdateTimers_, true); }
