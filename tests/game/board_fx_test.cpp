// The board's little effects (the coin of a full car, the tap ripple, the bump puff) stay board-sized through
// their whole motion: a sprite drawn in canvas units and spawned in the world would cover the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/view/fx_motion.h"
#include "tests/game/game_fixture.h"

namespace tests {
namespace {

struct FxCase {
  const char* what;
  void (LevelsController::*spawn)(glm::vec2);
  float least, most;  // world units across, at the effect's largest
};

// The widest active effect sprite, in world units.
float WidestEffect(GameRun& run) {
  std::vector<engine::Ref<FxMotion>> effects;
  run.t.world().FindObjectsByType(effects);
  float widest = 0;
  for (const auto& fx : effects) {
    auto sprite = fx->GetComponent<engine::SpriteRenderer>();
    if (!sprite) continue;
    const glm::vec4 bounds = sprite->localBounds();
    widest = std::max(widest, (bounds.z - bounds.x) * std::abs(fx->transform().lossyScale().x));
  }
  return widest;
}

TEST(BoardFx, EffectsStayBoardSized) {
  const FxCase cases[] = {
      {"coin of a full car", &LevelsController::SpawnCoinFx, 0.3f, 1.5f},
      {"tap ripple", &LevelsController::SpawnTapFx, 0.3f, 2.0f},
      {"bump puff", &LevelsController::SpawnCollieFx, 0.3f, 2.0f},
  };
  GameRun run;
  run.CloseOffers();
  for (const FxCase& c : cases) {
    ((*run.game()->levelCtrl).*c.spawn)({0, 5.45f});
    float widest = 0;
    // Each effect is gone after 0.6 s at most, before the next one starts.
    for (int frame = 0; frame < 45; ++frame) {
      run.Step();
      widest = std::max(widest, WidestEffect(run));
    }
    EXPECT_GE(widest, c.least) << c.what << " never showed";
    EXPECT_LE(widest, c.most) << c.what << " grew to " << widest << " world units";
  }
}

}  // namespace
}  // namespace tests
