// CallbackSlots: an ordered list of delegates that a dispatch may change while it runs. A removed delegate
// leaves an empty slot behind (so the dispatch that is calling it is not disturbed), delegates added during a
// dispatch wait beyond the length it started with, and the empty slots are compacted once no dispatch runs.
// The shared core of the listener lists and of EventManager.
//
// Why not engine::DelegateList: these lists are read by position. OneListener::Callbacks() shows an emptied
// slot as an empty callback until the next compaction, and EventManager removes the last match, so a removed
// delegate must keep its place; and a dispatch started from inside another calls what the outer one appended
// before it began. DelegateList has no positions to keep, holds additions until every dispatch has ended and
// drops removals at once, which is what the engine's events and the bus need.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>

#include "engine/core/delegate.h"

namespace Zorv {

template <class... A>
class CallbackSlots {
 public:
  using Callback = engine::Delegate<void(A...)>;

  void Append(Callback callback) { slots_.push_back({std::move(callback), true}); }
  // The first (or last) live slot holding the callback; the slots' end when none does. A slot whose
  // target is destroyed still holds its callback until the next compaction drops it.
  size_t FindFirst(const Callback& callback) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].live && slots_[i].callback == callback) return i;
    }
    return slots_.size();
  }
  size_t FindLast(const Callback& callback) const {
    for (size_t i = slots_.size(); i-- > 0;) {
      if (slots_[i].live && slots_[i].callback == callback) return i;
    }
    return slots_.size();
  }
  void Empty(size_t index) { slots_[index].live = false; }
  void EmptyAll() {
    for (Slot& slot : slots_) slot.live = false;
    CompactUnlessDispatching();
  }
  size_t size() const { return slots_.size(); }
  // The callback in a slot; an empty one where a callback was removed.
  const Callback& At(size_t index) const {
    static const Callback removed;
    return slots_[index].live ? slots_[index].callback : removed;
  }
  // Slots that would be called: not emptied, and with their target still there.
  size_t LiveCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(),
                                             [](const Slot& s) { return s.live && s.callback.IsAlive(); }));
  }

  // Calls the live slots that existed when the dispatch began, in order; a slot emptied before its turn is
  // skipped, and a delegate whose target is gone does nothing.
  void Dispatch(A... args) {
    ++dispatching_;
    struct EndDispatch {
      CallbackSlots& slots;
      ~EndDispatch() {
        --slots.dispatching_;
        slots.CompactUnlessDispatching();
      }
    } end{*this};
    const size_t length = slots_.size();
    for (size_t i = 0; i < length && i < slots_.size(); ++i) {
      if (slots_[i].live) slots_[i].callback(args...);  // a deque keeps the slot in place while it grows
    }
  }

  void CompactUnlessDispatching() {
    if (dispatching_ == 0)
      std::erase_if(slots_, [](const Slot& s) { return !s.live || !s.callback.IsAlive(); });
  }

 private:
  struct Slot {
    Callback callback;
    bool live;
  };
  std::deque<Slot> slots_;
  int dispatching_ = 0;
};

}  // namespace Zorv
