/*
 * Checks which polygon outlines are accepted and what happens to the refused ones. OutlineProblem
 * is tried directly first, then through PolygonCollider2D::SetPath, which logs and keeps the old
 * path, and last through BuildObjects, which throws a DataError. Accepted paths are checked by
 * casting rays and testing points against the resulting shape.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/data_error.h"
#include "engine/assets/object_builder.h"
#include "engine/physics/outline.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/register_physics_types.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

TEST(Outline, RefusesWhatTheShapeLibraryWouldAbortOn) {
  struct Case {
    const char* name;
    std::vector<glm::vec2> points;
    const char* problem;  // "" for a good outline
  };
  // The good rows touch the limits from inside: 3 and 8 points, both windings, and a point in the
  // middle of a straight edge. Among the bad ones, the tiny triangle has an area of 0.0000005, not
  // zero, and is still refused, so very small outlines count as flat.
  const Case cases[] = {
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}, ""},
      {"square with a point on an edge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, ""},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, ""},
      {"octagon", {{1, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {0, 1}}, ""},
      {"two points", {{0, 0}, {1, 0}}, "at least 3"},
      {"nine points",
       {{1, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {0, 1}, {0.5f, 0.5f}},
       "at most 8"},
      {"points on a line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, "no area"},
      {"points on top of each other", {{0, 0}, {0.001f, 0}, {0, 0.001f}}, "no area"},
      {"arrowhead", {{0, 0}, {2, 1}, {0, 2}, {1, 1}}, "not convex"},
      {"not a number", {{0, 0}, {NAN, 0}, {0, 1}}, "not a finite number"},
  };
  for (const Case& c : cases) {
    const std::string problem = OutlineProblem(c.points);
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problem, "") << c.name;
    } else {
      // Only a part of the message is compared, so its wording around that part may change.
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
  }
}

TEST_F(PhysicsTest, ABadPathIsRefusedWithAnErrorAndTheOldOneStays) {
  tests::LogCapture log;
  Ref<PolygonCollider2D> car = Place({0, 0}).AddComponent<PolygonCollider2D>();
  const std::vector<glm::vec2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  ASSERT_TRUE(car->SetPath(0, square));
  EXPECT_FALSE(car->SetPath(0, {{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_TRUE(log.Contains("path 0: the outline encloses no area"));
  EXPECT_EQ(car->GetPath(0), square);
  EXPECT_EQ(car->pathCount(), 1u);
  // The point lies inside the old square, so the shape that queries see was kept along with the
  // stored path.
  EXPECT_TRUE(Physics2D::OverlapPoint({0.5f, 0.5f}));
}

TEST_F(PhysicsTest, EveryPathOfAPolygonIsPartOfItsShape) {
  Ref<PolygonCollider2D> twoParts = Place({0, 0}).AddComponent<PolygonCollider2D>();
  // Setting path 1 on a collider without paths grows the count to 2.
  twoParts->SetPath(1, {{4, 0}, {5, 0}, {5, 1}, {4, 1}});  // path 0 stays empty: no shape
  EXPECT_EQ(twoParts->pathCount(), 2u);
  // The ray at y 0.5 crosses both parts, which span y 0 to 1. It reports the nearer one: x 4 while
  // only path 1 has a shape, x 1 once path 0 is set.
  EXPECT_NEAR(Physics2D::Raycast({0, 0.5f}, {1, 0}).distance, 4, 1e-4);
  twoParts->SetPath(0, {{1, 0}, {2, 0}, {2, 1}, {1, 1}});
  EXPECT_NEAR(Physics2D::Raycast({0, 0.5f}, {1, 0}).distance, 1, 1e-4);
  twoParts->SetPathCount(0);
  EXPECT_FALSE(Physics2D::Raycast({0, 0.5f}, {1, 0}));
}

TEST_F(PhysicsTest, LoadedCollidersReadTheirFieldsAndBadOutlinesNameTheFile) {
  // Must come before BuildObjects, which finds the component types by the names in the JSON.
  RegisterPhysicsTypes();
  const nlohmann::json good = nlohmann::json::parse(R"([{"name": "car", "layer": 8, "components": [
      {"type": "PolygonCollider2D", "offset": [1, 0], "paths": [[[-1, -1], [1, -1], [1, 1], [-1, 1]]]},
      {"type": "CircleCollider2D", "radius": 2, "isTrigger": true, "enabled": false}]}])");
  std::vector<Ref<GameObject>> roots = BuildObjects(good, "Templates/Car.json", {});
  ASSERT_EQ(roots.size(), 1u);
  // The offset of 1 moves the square to x 0..2, so 1.5 is inside it only because the offset was
  // read.
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), Ref<Collider2D>(roots[0]->GetComponent<PolygonCollider2D>()));
  EXPECT_FALSE(Physics2D::OverlapPoint({-1.5f, 0}));  // the circle is disabled
  EXPECT_TRUE(roots[0]->GetComponent<CircleCollider2D>()->isTrigger());

  // A copy (a pooled car, say) carries the outline and the switches, and queries see it on its own.
  Ref<GameObject> copy = Instantiate(*roots[0]);
  copy->transform().SetPosition({10, 0, 0});
  // The copy's square spans x 10..12. The point 8.5 below would be inside the copy's circle, x
  // 8..12, so the miss shows that the circle was copied disabled.
  EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 0}), Ref<Collider2D>(copy->GetComponent<PolygonCollider2D>()));
  EXPECT_FALSE(Physics2D::OverlapPoint({8.5f, 0}));
  // Only the original is found here: the copy moved away and left no shape behind.
  EXPECT_EQ(Physics2D::OverlapPointAll({1.5f, 0}).size(), 1u);

  const nlohmann::json bad = nlohmann::json::parse(R"([{"name": "car", "components": [
      {"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 1], [2, 2]]]}]}])");
  try {
    BuildObjects(bad, "Templates/Car.json", {});
    FAIL() << "a flat outline was accepted";
  } catch (const DataError& e) {
    const std::string message = e.what();
    // The message leads to the exact place: file, object name, component index, field, and the
    // path within it.
    EXPECT_NE(message.find("Templates/Car.json: car.components[0].paths: path 0 encloses no area"),
              std::string::npos)
        << message;
  }
}

}  // namespace
}  // namespace engine
