// The tweens of one runner: their records, reused once a tween has gone, and the walk of each frame.
// Internal to the tween module.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween_record.h"

namespace engine {
class Clock;
}

namespace engine::tween_detail {

class Pool {
 public:
  Pool();
  ~Pool();

  // A fresh live record, first advanced in the tweens phase of frame `frame` (or the next one, when made
  // during that phase).
  Record& Create(Kind kind, int64_t frame, TweenId& id);
  // The live record of a tween, or null once it has gone.
  Record* Find(TweenId id);
  // Any record of a tween, gone or not, while its slot is not reused.
  Record* FindAny(TweenId id);

  void Kill(Record& record, bool complete);
  void Complete(Record& record);
  int KillTarget(ObjectHandle target, bool complete);
  bool HasTarget(ObjectHandle target) const;
  size_t liveCount() const;

  // The tweens phase: advances every tween made before it, in the order they were made.
  void Advance(const Clock& clock);

 private:
  void Compact();

  std::vector<std::unique_ptr<Record>> records_;  // by slot; records never move
  std::vector<uint32_t> active_;                  // slots in order of making
  std::vector<uint32_t> free_;
  bool advancing_ = false;
};

// Advances one record by `dt` seconds; Complete() inside it is taken at the next step of the walk.
void Step(Record& record, double dt);
// Marks the record gone and tells its kill callback.
void Stop(Record& record);

}  // namespace engine::tween_detail
