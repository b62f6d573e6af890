#include "engine/assets/event_list.h"

#include "engine/assets/types.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// The object that carries the operation: the target itself, or its component of the named type.
Object* Receiver(Object& target, const TypeInfo& info) {
  if (info.isInstance(target)) return &target;
  GameObject* go = dynamic_cast<GameObject*>(&target);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(&target)) go = &c->gameObject();
  }
  if (!go) return nullptr;
  for (const auto& c : go->components()) {
    if (!c->IsDestroyed() && info.isInstance(*c)) return c.get();
  }
  return nullptr;
}

}  // namespace

void EventList::Invoke() {
  // By index and by copy: a call may change the list, which would leave a range loop's iterator dangling.
  for (size_t i = 0; i < bindings_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    const Binding binding = bindings_[i];
    Object* target = binding.target.get();
    if (!target) continue;
    const TypeInfo* info = binding.component.empty() ? Types::Of(*target) : Types::Find(binding.component);
    Object* receiver = info ? Receiver(*target, *info) : nullptr;
    auto method = info ? info->methods.find(binding.method) : decltype(info->methods)::const_iterator{};
    if (!receiver || method == info->methods.end()) {
      log::Warning("Event call {}.{} has no receiver", binding.component, binding.method);
      continue;
    }
    method->second(*receiver, binding.argument);
  }
  listeners_.Invoke();
}

}  // namespace engine
