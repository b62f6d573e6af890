// A world with one scene and the layers the board uses, and short ways to place colliders in it.
#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/scene/world.h"

namespace engine {

// Base of the physics tests. GoogleTest builds a new fixture for each test, so no collider or
// layer name carries over to the next.
class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr int kObstacle = 8;
  static constexpr int kTouch = 9;

  PhysicsTest() {
    world.CreateScene("Board", 0);
    world.layers().SetName(kObstacle, "CarObstacle");
    world.layers().SetName(kTouch, "TouchLayer");
  }

  GameObject& Place(glm::vec2 position, int layer = kObstacle, Transform* parent = nullptr) {
    GameObject& go = world.CreateObject("object" + std::to_string(world.objectCount()), parent);
    go.SetLayer(layer);
    // Set after the parent, and in world space: a child placed at (5, 0) under a parent at (5, 0)
    // scaled by 2 stays at (5, 0).
    go.transform().SetPosition({position, 0});
    return go;
  }
  // The position is the middle, so the default box at (5, 0) reaches from x 4 to 6 and a ray from
  // the origin meets it at 4.
  Ref<BoxCollider2D> Box(glm::vec2 position, glm::vec2 size = {2, 2}, int layer = kObstacle) {
    Ref<BoxCollider2D> box = Place(position, layer).AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
  Ref<CircleCollider2D> Circle(glm::vec2 position, float radius, int layer = kObstacle) {
    Ref<CircleCollider2D> circle = Place(position, layer).AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    return circle;
  }
  static glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

  World world;
};

}  // namespace engine
