/*
 * Reports rejected field values as DataError and works out which object a Ref field should point
 * to when the data names a game object or one of its components.
 */
#include "engine/assets/fields.h"

#include "engine/assets/data_error.h"
#include "engine/scene/game_object.h"

namespace engine {

void FieldVisitor::Reject(std::string_view name, std::string_view cause) {
  throw DataError(std::string(name) + ": " + std::string(cause));
}

void Fields::Reject(std::string_view name, std::string_view cause) {
  visitor_.Reject(name, cause);
  // Fields::Reject is declared [[noreturn]], so it must not return even if an override does.
  throw DataError(std::string(name) + ": " + std::string(cause));  // for a visitor that did not throw
}

}  // namespace engine

namespace engine::fields_detail {

Object* PickGameObject(Object& named) {
  if (auto* go = dynamic_cast<GameObject*>(&named)) return go;
  if (auto* c = dynamic_cast<Component*>(&named)) return &c->gameObject();
  return nullptr;
}

Object* PickComponent(Object& named, bool (*is)(Object&)) {
  // The named object wins over its siblings; otherwise the first live match in component order is
  // taken, or null.
  if (is(named)) return &named;
  GameObject* go = dynamic_cast<GameObject*>(&named);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(&named)) go = &c->gameObject();
  }
  if (!go) return nullptr;
  for (const auto& c : go->components()) {
    if (!c->IsDestroyed() && is(*c)) return c.get();
  }
  return nullptr;
}

}  // namespace engine::fields_detail
