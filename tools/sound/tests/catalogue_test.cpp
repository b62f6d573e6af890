#include "catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "dsp/levels.h"
#include "dsp/mix.h"
#include "scores/scores.h"

namespace synth {
namespace {

// Rendering everything takes a few seconds, so it is done once for all the checks.
class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const auto& entry : catalogue()) rendered_[std::string(entry.id)] = render_sound(entry);
  }
  static const Clip& clip(const std::string& id) { return rendered_.at(id); }
  static std::map<std::string, Clip> rendered_;
};
std::map<std::string, Clip> CatalogueTest::rendered_;

TEST_F(CatalogueTest, HoldsExactlyTheIdsTheGamePlays) {
  const std::set<std::string> expected = {
      "music_ingame",          "music_lose",   "ui_popup_win", "ui_popup_lose",       "ui_new_popup",
      "ui_purchase",           "ui_click",     "coin_add",     "car_move_to_pick_up", "car_blocked",
      "car_passenger_pick_up", "car_full_move"};
  std::set<std::string> ids;
  for (const auto& entry : catalogue()) ids.insert(std::string(entry.id));
  EXPECT_EQ(ids, expected);
  try {
    find_sound("ui_clack");
    ADD_FAILURE() << "unknown id accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("unknown sound id 'ui_clack' (known: music_ingame,"),
              std::string::npos);
  }
}

TEST_F(CatalogueTest, EverySoundIsOnLevelAndBelowTheCeiling) {
  for (const auto& entry : catalogue()) {
    SCOPED_TRACE(std::string(entry.id));
    const Clip& c = clip(std::string(entry.id));
    EXPECT_EQ(c.channels.size(), entry.kind == SoundKind::effect ? 1u : 2u);
    EXPECT_LE(to_db(peak(c)), kPeakCeilingDb + 0.01);
    // On target; the soft limiter may take a little off the peaks, and where the ceiling
    // forced the gain down the sound may be quieter, but never by more than 3 dB.
    EXPECT_LE(loudness_db(c, entry.kind), entry.target_db + 0.01);
    EXPECT_GE(loudness_db(c, entry.kind), entry.target_db - 3.0);
    // A DC offset wastes headroom and thumps when the sound starts or stops.
    for (const auto& ch : c.channels) {
      double sum = 0.0;
      for (float v : ch) sum += v;
      EXPECT_LT(std::fabs(sum / static_cast<double>(ch.size())), 0.002);
    }
  }
}

TEST_F(CatalogueTest, ClipsStartAndEndInSilenceAndHaveTheirLength) {
  struct Length {
    const char* id;
    double min_seconds, max_seconds;
  };
  const Length lengths[] = {
      {"music_lose", 2.0, 4.0},
      {"ui_popup_win", 1.0, 3.5},
      {"ui_popup_lose", 0.6, 2.5},
      {"ui_new_popup", 0.2, 1.6},
      {"ui_purchase", 0.4, 2.5},
      {"ui_click", 0.03, 0.15},
      {"coin_add", 0.15, 0.6},
      {"car_move_to_pick_up", 0.2, 0.8},
      {"car_blocked", 0.1, 0.5},
      // Played eight times a second while guests board: it must be over before the next one.
      {"car_passenger_pick_up", 0.03, 0.125},
      {"car_full_move", 0.5, 2.5},
  };
  for (const auto& l : lengths) {
    SCOPED_TRACE(l.id);
    const Clip& c = clip(l.id);
    const double seconds = frame_to_seconds(c.frames());
    EXPECT_GE(seconds, l.min_seconds);
    EXPECT_LE(seconds, l.max_seconds);
    for (const auto& ch : c.channels) {
      EXPECT_LT(std::fabs(ch.front()), 1e-4f);
      EXPECT_LT(std::fabs(ch.back()), 1e-4f);
    }
  }
}

TEST_F(CatalogueTest, TheMusicLoopIsWholeBarsAndJoinsWithoutAClick) {
  const Clip& loop = clip("music_ingame");
  const double bar_seconds = 4.0 * 60.0 / kIngameBpm;
  EXPECT_EQ(loop.frames(), seconds_to_frames(kIngameBars * bar_seconds));
  EXPECT_GE(frame_to_seconds(loop.frames()), 45.0);
  // The jump over the seam must look like any other step at that place in the music:
  // no larger than the biggest step in the 10 ms either side of it.
  EXPECT_LE(seam_jump(loop), largest_step_near_ends(loop, 0.01));
  // Started cold, the first frame is a step up from silence: it must be a small one.
  for (const auto& ch : loop.channels) EXPECT_LT(std::fabs(ch.front()), 0.01f);
}

// The game plays some sounds in quick runs: ten coins landing within a quarter second,
// a boarding pip eight times a second. The run must stay under full scale and no louder
// than the win fanfare.
TEST_F(CatalogueTest, QuickRunsOfOneSoundStayComfortable) {
  struct Run {
    const char* id;
    int copies;
    double spacing_seconds;
  };
  for (const auto& run : {Run{"coin_add", 10, 0.02}, Run{"car_passenger_pick_up", 10, 0.125}}) {
    SCOPED_TRACE(run.id);
    const Mono& one = clip(run.id).channels[0];
    Clip burst{{Mono()}};
    for (int i = 0; i < run.copies; ++i)
      add(burst.channels[0], one, seconds_to_frames(i * run.spacing_seconds));
    EXPECT_LT(to_db(peak(burst)), -1.0);
    EXPECT_LE(loudness_db(burst, SoundKind::effect), find_sound("ui_popup_win").target_db);
  }
}

TEST_F(CatalogueTest, RenderingRepeatsExactly) {
  for (const char* id : {"car_move_to_pick_up", "ui_purchase", "music_lose"}) {
    const Clip again = render_sound(find_sound(id));
    EXPECT_EQ(again.channels, clip(id).channels) << id;
  }
}

}  // namespace
}  // namespace synth
