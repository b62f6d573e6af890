// OneListener<A...>: a listener list that a dispatch may change while it runs.
//
//   OneListener<int> onScore;
//   onScore.Add(engine::Delegate<void(int)>(this, &Hud::ShowScore));
//   onScore.Invoke(120);
//
// Each callback is held once: adding one that is already there moves it to the end of the order (unless it
// is the only one). During a dispatch, a callback added is first called by the next dispatch, one removed
// before its turn is skipped, and RemoveAll ends the dispatch.
//
// Callbacks() walks the list as it stands, in dispatch order: a callback removed since the last dispatch
// still holds its place there as an empty one, until the next dispatch compacts the list.
#pragma once

#include <vector>

#include "framework/events/callback_slots.h"

namespace Zorv {

template <class... A>
class OneListener {
 public:
  using Callback = engine::Delegate<void(A...)>;

  void Add(Callback action) {
    const size_t at = slots_.FindFirst(action);
    if (at == slots_.size()) {
      slots_.Append(std::move(action));
    } else if (Count() > 1) {
      slots_.Empty(at);
      slots_.Append(std::move(action));
    }
  }
  void Remove(const Callback& action) {
    const size_t at = slots_.FindFirst(action);
    if (at == slots_.size()) return;
    slots_.Empty(at);
  }
  void RemoveAll() { slots_.EmptyAll(); }
  bool Contains(const Callback& action) const { return slots_.FindFirst(action) != slots_.size(); }
  // Live callbacks: not removed, and with their target still there.
  int Count() const { return static_cast<int>(slots_.LiveCount()); }
  std::vector<Callback> Callbacks() const {
    std::vector<Callback> all;
    all.reserve(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) all.push_back(slots_.At(i));
    return all;
  }

  void Invoke(A... args) {
    if (Count() == 0) return;
    slots_.Dispatch(args...);
  }

 private:
  CallbackSlots<A...> slots_;
};

}  // namespace Zorv
