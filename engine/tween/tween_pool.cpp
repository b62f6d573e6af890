#include "engine/tween/tween_pool.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/tween/tween_apply.h"

namespace engine::tween_detail {
namespace {

// Serials are unique across every runner of the run, so a handle never names a tween of another world.
uint32_t NextSerial() {
  static uint32_t serial = 0;
  if (++serial == 0) ++serial;
  return serial;
}

}  // namespace

Pool::Pool() = default;
Pool::~Pool() = default;

Record& Pool::Create(Kind kind, int64_t frame, TweenId& id) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.push_back(std::make_unique<Record>());
  }
  Record& record = *records_[slot];
  record.Reset();
  record.serial = NextSerial();
  record.live = true;
  record.kind = kind;
  record.bornFrame = frame;
  active_.push_back(slot);
  id = TweenId{slot, record.serial};
  return record;
}

Record* Pool::FindAny(TweenId id) {
  if (id.serial == 0 || id.slot >= records_.size()) return nullptr;
  Record* record = records_[id.slot].get();
  return record->serial == id.serial ? record : nullptr;
}

Record* Pool::Find(TweenId id) {
  Record* record = FindAny(id);
  return record && record->live ? record : nullptr;
}

void Pool::Kill(Record& record, bool complete) {
  if (!record.live) return;
  if (complete) {
    Complete(record);
    if (!record.live) return;
  }
  Stop(record);
}

void Pool::Complete(Record& record) {
  if (!record.live) return;
  record.completeRequested = true;
  if (!record.busy) Step(record, 0);  // inside its own step, the step takes the request
}

int Pool::KillTarget(ObjectHandle target, bool complete) {
  int killed = 0;
  // Callbacks may make tweens meanwhile; those are not this call's to kill.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    Record& record = *records_[active_[i]];
    if (!record.live || !record.hasTarget || !(record.target == target)) continue;
    Kill(record, complete);
    ++killed;
  }
  return killed;
}

bool Pool::HasTarget(ObjectHandle target) const {
  return std::any_of(active_.begin(), active_.end(), [&](uint32_t slot) {
    const Record& record = *records_[slot];
    return record.live && record.hasTarget && record.target == target;
  });
}

size_t Pool::liveCount() const {
  return static_cast<size_t>(
      std::count_if(active_.begin(), active_.end(), [&](uint32_t slot) { return records_[slot]->live; }));
}

void Pool::Advance(const Clock& clock) {
  if (advancing_) return;
  advancing_ = true;
  const int64_t frame = clock.frameCount();
  const size_t count = active_.size();  // tweens made during the walk start next frame
  for (size_t i = 0; i < count; ++i) {
    Record& record = *records_[active_[i]];
    if (!record.live) continue;
    if (record.paused) {
      if (TargetGone(record)) Stop(record);  // a paused tween still dies with its target
      continue;
    }
    // A tween made earlier in this frame starts now, from where this frame's time already stands.
    const double dt =
        record.bornFrame == frame ? 0.0 : (record.realTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    Step(record, dt);
  }
  advancing_ = false;
  Compact();
}

void Pool::Compact() {
  auto gone = [&](uint32_t slot) {
    Record& record = *records_[slot];
    if (record.live || record.busy) return false;
    record.Reset();  // lets go of the callbacks now, not when the slot is reused
    free_.push_back(slot);
    return true;
  };
  std::erase_if(active_, gone);
}

}  // namespace engine::tween_detail
