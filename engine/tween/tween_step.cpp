// The clock of one tween: delay, start, loops, waypoints, completion, and the checks after every callback
// (a callback may kill the tween, complete it, or destroy its target).
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/tween/tween_apply.h"
#include "engine/tween/tween_pool.h"

namespace engine::tween_detail {
namespace {

// At most this many whole loops are played out within one step; more are skipped over.
constexpr int kMaxLoopsPerStep = 1000;

bool Alive(Record& r) {
  if (!r.live) return false;
  if (TargetGone(r)) {
    Stop(r);
    return false;
  }
  return true;
}

// Calls one of the record's callbacks. The callback may set that same callback anew while it runs, so it is
// moved out for the call (no copy, no allocation) and put back unless it was replaced.
template <class Signature, class... A>
void Call(Record& r, Delegate<Signature> Record::*slot, A... args) {
  const uint32_t edits = r.callbackEdits;
  Delegate<Signature> running = std::move(r.*slot);
  running(args...);
  if (r.callbackEdits == edits) r.*slot = std::move(running);
}

bool Forward(const Record& r) { return r.loopType == LoopType::Restart || r.cycle % 2 == 0; }

float Eased(const Record& r, float u) { return r.useCurve ? r.curve.Evaluate(u) : Evaluate(r.ease, u); }

double Total(const Record& r) { return r.loops < 0 ? INFINITY : static_cast<double>(r.duration) * r.loops; }

// Reports the waypoints reached by eased progress `e`, each with the target on its point.
bool ReachWaypoints(Record& r, float e) {
  while (r.nextWaypoint <= r.points.size() && r.reach[r.nextWaypoint - 1] <= e + 1e-6f) {
    const size_t k = r.nextWaypoint++;
    PlaceOnPath(r, k);
    Call(r, &Record::onWaypoint, static_cast<int>(k));
    if (!Alive(r)) return false;
  }
  return true;
}

bool BeginLoop(Record& r) {
  r.nextWaypoint = 1;
  if (r.kind != Kind::Path || !Forward(r)) return true;
  PlaceOnPath(r, 0);
  Call(r, &Record::onWaypoint, 0);
  return Alive(r);
}

// Plays the current loop to its fraction u.
bool PlayLoopTo(Record& r, float u) {
  const bool forward = Forward(r);
  const float e = Eased(r, forward ? u : 1 - u);
  if (forward && r.kind == Kind::Path && !ReachWaypoints(r, u >= 1 ? 1.0f : e)) return false;
  Apply(r, e);
  return Alive(r);
}

bool Start(Record& r) {
  Begin(r);
  if (r.duration <= 0) r.loops = 1;  // a zero-length loop would repeat without end within one step
  r.started = true;
  Call(r, &Record::onStart);
  return Alive(r) && BeginLoop(r);
}

// Jumps to the end: the last loop, or the current one of an endless tween.
void TakeCompleteRequest(Record& r) {
  r.completeRequested = false;
  if (r.loops < 0) r.loops = r.cycle + 1;
  r.elapsed = Total(r);
}

// Where the elapsed time falls: the loop, the fraction of it, and whether that is the end.
struct Place {
  int loop;
  float u;
  bool ends;
};

Place Locate(const Record& r) {
  const int last = r.loops < 0 ? INT_MAX : r.loops - 1;
  if (r.elapsed >= Total(r)) return {last, 1, true};
  const int loop = std::min(last, static_cast<int>(std::floor(r.elapsed / r.duration)));
  return {loop, static_cast<float>((r.elapsed - static_cast<double>(loop) * r.duration) / r.duration), false};
}

enum class Outcome { Played, Gone, Replay };

// Plays out the loops that ended, then the current one to its place, then tells the update callback. A
// Complete() from a callback on the way asks for a replay to the end (once there, there is nothing to redo).
Outcome PlayTo(Record& r, const Place& at) {
  auto replay = [&] {
    if (at.ends) r.completeRequested = false;
    return r.completeRequested;
  };
  if (at.loop - r.cycle > kMaxLoopsPerStep) r.cycle = at.loop - 1;
  while (r.cycle < at.loop) {
    if (!PlayLoopTo(r, 1)) return Outcome::Gone;
    ++r.cycle;
    if (!BeginLoop(r)) return Outcome::Gone;
    if (replay()) return Outcome::Replay;
  }
  if (!PlayLoopTo(r, at.u)) return Outcome::Gone;
  if (replay()) return Outcome::Replay;
  Call(r, &Record::onUpdate);
  if (!Alive(r)) return Outcome::Gone;
  return replay() ? Outcome::Replay : Outcome::Played;
}

void Run(Record& r, double dt) {
  if (!Alive(r)) return;
  if (!r.started) {
    r.waited += dt;
    if (r.waited < r.delay && !r.completeRequested) return;
    dt = r.completeRequested ? 0.0 : r.waited - r.delay;
    if (!Start(r)) return;
  }
  r.elapsed += dt;
  Outcome outcome;
  Place at;
  do {
    if (r.completeRequested) TakeCompleteRequest(r);
    at = Locate(r);
    outcome = PlayTo(r, at);
  } while (outcome == Outcome::Replay);
  if (outcome == Outcome::Played && at.ends) {
    r.live = false;
    Call(r, &Record::onComplete);
    Call(r, &Record::onKill);
  }
}

}  // namespace

void Step(Record& record, double dt) {
  const bool outer = !record.busy;
  record.busy = true;
  Run(record, dt);
  if (outer) record.busy = false;
}

void Stop(Record& record) {
  if (!record.live) return;
  record.live = false;
  Call(record, &Record::onKill);
}

}  // namespace engine::tween_detail
