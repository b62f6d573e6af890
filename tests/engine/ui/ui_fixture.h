// A UI canvas on an offscreen screen of 200 x 400 pixels, laid out in reference units of 100 x 200 (so one
// unit is two pixels), with the input and event system of a running game.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {

class UiFixture : public RenderFixture {
 protected:
  void SetUp() override {
    Open({200, 400});
    input_ = std::make_unique<engine::InputState>(*world_);
    ui_ = std::make_unique<engine::UiSystem>(*world_);
    world_->CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    canvas_ = AddCanvas(0);
  }
  void TearDown() override {
    ui_.reset();
    input_.reset();
    RenderFixture::TearDown();
  }
  engine::Ref<engine::Canvas> AddCanvas(int order) {
    engine::GameObject& go = engine::CreateUiObject("Canvas");
    engine::Ref<engine::Canvas> canvas = go.AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    engine::Ref<engine::CanvasScaler> scaler = go.AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {100, 200};
    return canvas;
  }
  // A plain coloured rectangle: centre (x, y) in units from the parent's centre, y up.
  engine::Ref<engine::Image> AddBox(engine::Transform& parent, glm::vec2 at, glm::vec2 size,
                                    engine::Color color) {
    engine::GameObject& go = engine::CreateUiObject("Box", &parent);
    auto* r = static_cast<engine::RectTransform*>(&go.transform());
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    engine::Ref<engine::Image> image = go.AddComponent<engine::Image>();
    image->color = color;
    return image;
  }
  // The pixel at a canvas point (units from the centre, y up).
  static engine::Color32 At(const engine::Texture& frame, glm::vec2 units) {
    return frame.GetPixel32(static_cast<int>(100 + units.x * 2), static_cast<int>(200 - units.y * 2));
  }
  // Screen pixels (y up) of a canvas point.
  static glm::vec2 ScreenPoint(glm::vec2 units) { return {100 + units.x * 2, 200 + units.y * 2}; }

  std::unique_ptr<engine::InputState> input_;
  std::unique_ptr<engine::UiSystem> ui_;
  engine::Ref<engine::Canvas> canvas_;
};

}  // namespace tests
