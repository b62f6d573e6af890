// Animator: frame animation of the SpriteRenderer on the same object. Named states each show a list of
// sprites at a frame rate, looping or holding the last frame; transitions switch state when a bool
// parameter takes a value (from one state, or from any when `from` is empty).
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

struct AnimationState {
  std::string name;
  std::vector<Asset<Sprite>> frames;
  float fps = 12;
  bool loop = true;
  void Describe(Fields& f) { f("name", name)("frames", frames)("fps", fps)("loop", loop); }
};

struct AnimationTransition {
  std::string from;  // empty: any state
  std::string to;
  std::string parameter;
  bool value = true;
  void Describe(Fields& f) { f("from", from)("to", to)("parameter", parameter)("value", value); }
};

class Animator : public Component {
 public:
  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;
  float speed = 1;

  // Starts a state from its first frame; an unknown name logs and changes nothing.
  void Play(std::string_view state);
  // The type registry binds methods that take their arguments by value.
  void PlayState(std::string state) { Play(state); }  // NOLINT(performance-unnecessary-value-param)
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  const std::string& currentState() const { return current_; }
  int currentFrame() const { return frame_; }

  void Start() override;
  void Update() override;
  void Describe(Fields& f) override;

 private:
  const AnimationState* Find(std::string_view name) const;
  void ApplyTransitions();
  void ShowFrame();

  std::vector<std::pair<std::string, bool>> parameters_;
  std::string current_;
  float time_ = 0;
  int frame_ = -1;
};

}  // namespace engine
