// OneListener<A...>: a listener list that a dispatch may change while it runs.
//
//   OneListener<int> onScore;
//   onScore.Add(engine::Delegate<void(int)>(this, &Hud::ShowScore));
//   onScore.Invoke(120);
//
// Each callback is held once: adding one that is already there moves it to the end of the order (unless it
// is the only one). During a dispatch, a callback added is first called by the next dispatch, one removed
// before its turn is skipped, and RemoveAll ends the dispatch.
#pragma once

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
      ++count_;
    } else if (count_ > 1) {
      slots_.Empty(at);
      slots_.Append(std::move(action));
    }
  }
  void Remove(const Callback& action) {
    const size_t at = slots_.FindFirst(action);
    if (at == slots_.size()) return;
    slots_.Empty(at);
    --count_;
  }
  void RemoveAll() {
    slots_.EmptyAll();
    count_ = 0;
  }
  bool Contains(const Callback& action) const { return slots_.FindFirst(action) != slots_.size(); }
  int Count() const { return count_; }

  void Invoke(A... args) {
    if (count_ == 0) return;
    slots_.Dispatch(args...);
  }

 private:
  CallbackSlots<A...> slots_;
  int count_ = 0;
};

}  // namespace Zorv
