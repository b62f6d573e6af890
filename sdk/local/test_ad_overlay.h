// TestAdOverlay: draws what the local services put above the game (TestAdScreen) on a canvas of its own,
// in front of every other: the labelled full-screen test ad with its countdown and close button, the banner
// strip and MREC, and the store's sheet. A full-screen ad or the sheet dims the game and takes all input.
//
//   Nerav::TestAdOverlay::Make(services);   // once, after the local services; it survives scene loads
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Nerav {

class LocalServices;

class TestAdOverlay : public engine::Component {
 public:
  static constexpr int kSortingOrder = 30000;
  static engine::Ref<TestAdOverlay> Make(LocalServices& services);

  void LateUpdate() override;

 private:
  struct Panel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> title, line1, line2, line3;
    engine::Ref<engine::Button> primary, secondary;
    engine::Ref<engine::Text> primaryLabel, secondaryLabel;
  };
  void Build();
  Panel MakePanel(const char* name, bool twoButtons);
  engine::Ref<engine::GameObject> MakeStrip();
  engine::Ref<engine::Text> MakeText(engine::Transform& parent, glm::vec2 at, glm::vec2 size, int fontSize,
                                     engine::Color color);
  engine::Ref<engine::Button> MakeButton(engine::Transform& parent, glm::vec2 at, glm::vec2 size,
                                         engine::Color color, engine::Ref<engine::Text>& label);

  LocalServices* services_ = nullptr;  // made before the overlay and gone after it
  Panel ad_;
  Panel sheet_;
  std::vector<engine::Ref<engine::GameObject>> strips_;
};

}  // namespace Nerav
