/*
 * Ties the four concrete collider classes to their type names; the bases Collider and Collider2D
 * are abstract, so they are not registered.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/assets/types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"

namespace engine {

void RegisterPhysicsTypes() {
  Types::Register<BoxCollider2D>("BoxCollider2D");
  Types::Register<CircleCollider2D>("CircleCollider2D");
  Types::Register<PolygonCollider2D>("PolygonCollider2D");
  Types::Register<BoxCollider>("BoxCollider");
}

}  // namespace engine
