// TestAdScreen: what the local services put above the game, worked out from their state each frame: a
// full-screen test ad with its label and, for a rewarded one, its countdown; the banner strip and the MREC;
// and the store's sheet. The overlay draws it and sends the player's taps back here. Everything is plainly
// labelled as a test.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/local/local_billing.h"
#include "sdk/local/local_mediation.h"

namespace Nerav {

struct TestAdScreen {
  struct Fullscreen {
    std::string badge = "TEST AD";
    std::string title;      // "Interstitial", "Rewarded video", "App open"
    std::string countdown;  // rewarded only: "Reward in 3", then "Reward earned"
    std::string close;      // "Close", or "Close without reward" while the reward is not earned
  };
  struct Box {
    float x = 0, y = 0, width = 0, height = 0;  // canvas units; x, y: the bottom-left corner
  };
  struct Strip {
    std::string label;  // "Test banner", "Test MREC"
    Box box;
  };
  struct Sheet {
    std::string title;
    std::string price;
    std::string notice = LocalBilling::kNoMoneyCharged;
    std::string confirm = "Buy";
    std::string cancel = "Cancel";
  };

  std::optional<Fullscreen> fullscreen;
  std::vector<Strip> strips;
  std::optional<Sheet> sheet;

  // Anything on screen takes all input from the game below it.
  bool takesAllInput() const { return fullscreen || sheet; }

  // The screen for a canvas of the given size (in canvas units) and a banner this many units high.
  static TestAdScreen Of(const LocalMediation& mediation, const LocalBilling& billing, glm::vec2 canvas,
                         float bannerHeight);
};

}  // namespace Nerav
