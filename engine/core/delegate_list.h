// DelegateList: the callbacks of one event, which may change while they are being called.
//
// A delegate added during a dispatch is first called by the next dispatch; one removed during it is not
// called again, not even later in the same dispatch. Delegates whose target is gone are skipped and dropped.
// It keeps no positions: a caller sees only what is in the list, never where. Lists whose callers read
// slots by position, or whose nested dispatches must reach what an outer one added, need rules of their own.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

template <class... A>
class DelegateList {
 public:
  using Callback = Delegate<void(A...)>;

  void Add(Callback callback) {
    if (dispatching_ > 0) {
      pending_.push_back({std::move(callback), false});
    } else {
      entries_.push_back({std::move(callback), false});
    }
  }

  // Removes the first entry equal to the callback. Returns whether there was one.
  bool Remove(const Callback& callback) {
    for (auto* list : {&entries_, &pending_}) {
      for (Entry& entry : *list) {
        if (!entry.removed && entry.callback == callback) {
          entry.removed = true;
          if (dispatching_ == 0) Compact();
          return true;
        }
      }
    }
    return false;
  }

  bool Contains(const Callback& callback) const {
    auto same = [&](const Entry& e) { return !e.removed && e.callback == callback; };
    return std::any_of(entries_.begin(), entries_.end(), same) ||
           std::any_of(pending_.begin(), pending_.end(), same);
  }

  void Clear() {
    for (Entry& entry : entries_) entry.removed = true;
    for (Entry& entry : pending_) entry.removed = true;
    if (dispatching_ == 0) Compact();
  }

  // Number of entries whose target is still alive.
  size_t Count() const {
    size_t n = 0;
    for (const auto* list : {&entries_, &pending_}) {
      for (const Entry& entry : *list) n += (!entry.removed && entry.callback.IsAlive()) ? 1 : 0;
    }
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(A... args) {
    ++dispatching_;
    // A callback that throws leaves the dispatch; the list must still end it, or it would stay frozen.
    struct EndDispatch {
      DelegateList& list;
      ~EndDispatch() {
        if (--list.dispatching_ == 0) list.Compact();
      }
    } end{*this};
    const size_t count = entries_.size();  // the vector never grows during a dispatch
    for (size_t i = 0; i < count; ++i) {
      if (entries_[i].removed) continue;
      if (!entries_[i].callback.IsAlive()) {
        entries_[i].removed = true;
        continue;
      }
      entries_[i].callback(args...);
    }
  }

 private:
  struct Entry {
    Callback callback;
    bool removed;
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.callback.IsAlive(); });
    for (Entry& entry : pending_) {
      if (!entry.removed) entries_.push_back(std::move(entry));
    }
    pending_.clear();
  }

  std::vector<Entry> entries_;
  std::vector<Entry> pending_;
  int dispatching_ = 0;
};

}  // namespace engine
