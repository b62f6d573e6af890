// PlayLoading: the loading curtain the ads facade shows while it waits for an app-open ad: a progress bar
// with either a percentage or an animated "Loading..." text.
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace Nerav {

ENGINE_ENUM(TypeTextLoading, int32_t, Percent = 0, Dot = 1)

class PlayLoading : public engine::Component {
 public:
  TypeTextLoading typeTextLoading = TypeTextLoading::Percent;

  // The progress, 0 to 1; in Percent mode the text shows it as a whole number.
  void SetFill(float percent);
  static std::string GenDots(int n);

  float fill() const { return fill_; }
  const std::string& text() const { return text_; }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  void ShowText(std::string text);

  float fill_ = 0;
  std::string text_;
  float timeCheck_ = 0;
  int numDot_ = 3;
};

}  // namespace Nerav
