// SingleInstance<T>: the kept-alive manager that every SDK component is. The first live instance survives
// scene loads and becomes `instance`; a later copy destroys its own scene object in its creation step,
// before it touches any state.
//
//   void Awake() override { if (!ClaimInstance()) return; ...own set-up... }
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Nerav {

template <class T>
class SingleInstance : public engine::Component {
 public:
  static T* Instance() { return instance_.get(); }

 protected:
  // True when this component is (now) the one instance; false when it has destroyed its object.
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_.get() != self) {
      engine::Destroy(&gameObject());
      return false;
    }
    if (!transform().parent()) engine::DontDestroyOnLoad(gameObject());
    instance_ = self;
    return true;
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Nerav
