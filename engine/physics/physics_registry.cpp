/*
 * Fetches the registry from whichever world is current at the call.
 */
#include "engine/physics/physics_registry.h"

#include "engine/scene/world.h"

namespace engine {

PhysicsRegistry& PhysicsRegistry::Current() { return World::Current().Extension<PhysicsRegistry>(); }

}  // namespace engine
