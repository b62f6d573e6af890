// Registers the collider types with the type registry, so scenes and templates can name them.
#pragma once

namespace engine {
void RegisterPhysicsTypes();
}
