// PlayLoading: the loading curtain the ads facade shows while it waits for an app-open ad: a progress bar
// with either a percentage or an animated "Loading..." text.
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Nerav {

ENGINE_ENUM(TypeTextLoading, int32_t, Percent = 0, Dot = 1)

class PlayLoading : public engine::Component {
 public:
  TypeTextLoading typeTextLoading = TypeTextLoading::Percent;
  engine::Ref<engine::Image> progressSlider;  // its fill amount is the progress
  engine::Ref<engine::Text> txtLoading;

  // The progress, 0 to 1; in Percent mode the text shows it as a whole number.
  void SetFill(float percent);
  static std::string GenDots(int n);

  float fill() const { return fill_; }
  const std::string& text() const { return text_; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  void ShowText(std::string text);
  // In a run that draws, a curtain made without its own art gets the standard one: a dimmed screen, a bar and
  // its text, on a canvas above the game.
  void BuildStandardCurtain();

  float fill_ = 0;
  std::string text_;
  float timeCheck_ = 0;
  int numDot_ = 3;
  float standardBarWidth_ = 0;
};

}  // namespace Nerav
