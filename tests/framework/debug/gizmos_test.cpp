/*
 * Captures every line the gizmo helpers emit and checks the geometry by numbers instead of drawing
 * it. A sink installed by the fixture collects the segments in call order, and tests that draw
 * several shapes clear the list in between when they need to look at one alone. The guide colour
 * and matrix are static state, so the tests also check that helpers restore them.
 */
#include "framework/debug/gizmos.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace {

struct Line {
  glm::vec3 from, to;
  engine::Color color;
};

struct GizmosTest : ::testing::Test {
  GizmosTest() {
    Zorv::Gizmos::SetLineSink([this](const glm::vec3& a, const glm::vec3& b, const engine::Color& c) {
      lines.push_back({a, b, c});
    });
  }
  // The sink holds this fixture's address and must not outlive it. Colour and matrix are reset
  // because they would otherwise carry over into the next test.
  ~GizmosTest() override {
    Zorv::Gizmos::SetLineSink(nullptr);
    Zorv::Gizmos::color = engine::Color::White();
    Zorv::Gizmos::matrix = glm::mat4(1);
  }
  std::vector<Line> lines;
};

TEST_F(GizmosTest, ACubeHasTwelveEdgesTurnedAboutItsCentre) {
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  Zorv::GizmosExtensions::DrawWireCube({10, 0, 0}, {2, 4, 6}, quarter);
  ASSERT_EQ(lines.size(), 12u);
  float maxX = -1e9f;
  for (const Line& l : lines) maxX = std::max({maxX, l.from.x, l.to.x});
  // Half of the z size 6 is 3, so the turned cube reaches 10 + 3 = 13. Unturned, it would reach
  // only 11.
  EXPECT_NEAR(maxX, 13, 1e-4) << "the z half-size lies along x after a quarter turn";
  EXPECT_EQ(Zorv::Gizmos::matrix, glm::mat4(1)) << "the guide matrix is put back";
}

TEST_F(GizmosTest, CirclesAndArcsAreSegmentsOnTheRadius) {
  // An all-zero quaternion is not a valid rotation, yet the circle must still come out with its
  // full radius.
  Zorv::GizmosExtensions::DrawWireCircle({1, 2, 3}, 2, 24, glm::quat(0, 0, 0, 0));
  ASSERT_EQ(lines.size(), 24u);
  for (const Line& l : lines) EXPECT_NEAR(glm::length(l.from - glm::vec3(1, 2, 3)), 2, 1e-4);
  EXPECT_NEAR(glm::length(lines.back().to - lines.front().from), 0, 1e-4) << "a full circle closes";
  lines.clear();
  Zorv::GizmosExtensions::DrawWireArc({0, 0, 0}, 1, 90, 3);
  ASSERT_EQ(lines.size(), 3u);
  // Three segments share the 90 degrees, and the arc ends on the z axis at (0, 0, 1).
  EXPECT_NEAR(lines.back().to.z, 1, 1e-5);
  EXPECT_NEAR(lines.back().to.x, 0, 1e-5);
}

TEST_F(GizmosTest, AShapeDrawsAroundItsWorldCentreWhateverGuideMatrixWasSetAndPutsItBack) {
  const glm::mat4 shifted = glm::translate(glm::mat4(1), glm::vec3(100, 0, 0));
  Zorv::Gizmos::matrix = shifted;
  Zorv::GizmosExtensions::DrawWireCircle({1, 2, 3}, 2, 8);
  ASSERT_EQ(lines.size(), 8u);
  // The circle stays around (1, 2, 3). Had the guide matrix been applied, it would lie 100 further
  // along x.
  for (const Line& l : lines) EXPECT_NEAR(glm::length(l.from - glm::vec3(1, 2, 3)), 2, 1e-4);
  EXPECT_EQ(Zorv::Gizmos::matrix, shifted);
  lines.clear();
  Zorv::GizmosExtensions::DrawWireArc(glm::translate(glm::mat4(1), glm::vec3(0, 5, 0)), 1, 90, 2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines.front().from.x, 1, 1e-5) << "the given matrix is the arc's whole space";
  EXPECT_NEAR(lines.front().from.y, 5, 1e-5);
  EXPECT_EQ(Zorv::Gizmos::matrix, shifted);
}

TEST_F(GizmosTest, ADiskUsesItsColourAndRestoresTheGuideColour) {
  Zorv::Gizmos::color = engine::Color::Black();
  Zorv::GizmosExtensions::DrawWireDisk({0, 0, 0}, 1, {1, 0, 0, 1});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(Zorv::Gizmos::color, engine::Color::Black());
}

TEST_F(GizmosTest, AnArrowHeadHasTwoStrokesBackAtItsAngle) {
  DrawArrow::ForGizmo({0, 0, 0}, {0, 0, 2}, 0.5f, 30);
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 1; i < 3; ++i) {
    const glm::vec3 stroke = lines[i].to - lines[i].from;
    EXPECT_EQ(lines[i].from, glm::vec3(0, 0, 2));
    EXPECT_NEAR(glm::length(stroke), 0.5f, 1e-5);
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(glm::normalize(stroke), glm::vec3(0, 0, -1)))), 30, 1e-3);
  }
  EXPECT_NE(lines[1].to, lines[2].to);
}

TEST_F(GizmosTest, RoundSolidsStayWithinTheirRadius) {
  Zorv::GizmosExtensions::DrawWireSphere({0, 0, 0}, 1);
  Zorv::GizmosExtensions::DrawWireCapsule({0, 0, 0}, 0.5f, 3);
  Zorv::GizmosExtensions::DrawWireCylinder({0, 0, 0}, 0.5f, 3);
  float top = 0;
  for (const Line& l : lines) {
    top = std::max({top, l.from.y, l.to.y});
    // This is the distance from the y axis, and the limit is the radius of the sphere, the widest
    // of the three shapes.
    EXPECT_LE(std::hypot(l.from.x, l.from.z), 1.0001f);
  }
  // The capsule's height of 3 includes its round ends; with the radius added on top it would reach
  // 2.
  EXPECT_NEAR(top, 1.5f, 1e-4) << "the capsule reaches half its height";
}

}  // namespace
