// EventList: a list of callbacks without arguments, bound in data and added to by code.
//
// In data, each binding names a target object, a component type on it, an operation registered with
// Types::Register(...).Method(...) and at most one constant argument:
//   "onClick": {"calls": [{"target": {"ref": "popup"}, "component": "WinPopup", "method": "Hide"}]}
// Invoking runs the bindings in order, then the listeners added by code. Targets that are gone are skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/delegate_list.h"
#include "engine/scene/scalar.h"

namespace engine {

class EventList {
 public:
  struct Binding {
    Ref<Object> target;
    std::string component;  // empty: the target itself
    std::string method;
    Scalar argument;

    void Describe(Fields& f) {
      f("target", target)("component", component)("method", method)("argument", argument);
    }
  };

  void AddListener(Delegate<void()> listener) { listeners_.Add(std::move(listener)); }
  void RemoveListener(const Delegate<void()>& listener) { listeners_.Remove(listener); }
  // Removes the listeners added by code; the bindings from data stay, as they belong to the data.
  void RemoveAllListeners() { listeners_.Clear(); }
  size_t listenerCount() const { return listeners_.Count(); }

  void Invoke();

  std::vector<Binding>& bindings() { return bindings_; }
  void Describe(Fields& f) { f("calls", bindings_); }

 private:
  std::vector<Binding> bindings_;
  DelegateList<> listeners_;
};

}  // namespace engine
