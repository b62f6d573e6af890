/*
 * Keeps a current state, the time spent in it and the frame last shown, and turns these into a
 * sprite on the object's SpriteRenderer. Update advances the time, while SetBool may switch state
 * through the transitions; both paths end in ShowFrame, which touches the renderer only when the
 * frame changes.
 */
#include "engine/render/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

const AnimationState* Animator::Find(std::string_view name) const {
  for (const AnimationState& s : states) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

void Animator::Play(std::string_view state) {
  if (!Find(state)) {
    log::Warning("{}: no animation state \"{}\"", gameObject().name(), state);
    return;
  }
  current_ = std::string(state);
  time_ = 0;
  // No real frame is -1, so ShowFrame sets the new state's sprite even if the old state was at
  // frame 0 too.
  frame_ = -1;
  ShowFrame();
}

void Animator::SetBool(std::string_view parameter, bool value) {
  for (auto& [name, v] : parameters_) {
    if (name == parameter) {
      v = value;
      ApplyTransitions();
      return;
    }
  }
  parameters_.emplace_back(std::string(parameter), value);
  ApplyTransitions();
}

bool Animator::GetBool(std::string_view parameter) const {
  for (const auto& [name, v] : parameters_) {
    if (name == parameter) return v;
  }
  return false;
}

// Takes at most one transition, the first match in list order. A parameter never set reads as
// false, so a transition waiting for false can match it.
void Animator::ApplyTransitions() {
  for (const AnimationTransition& t : transitions) {
    // Skipping transitions to the current state keeps a repeated SetBool from restarting its
    // animation.
    if (t.to == current_ || (!t.from.empty() && t.from != current_)) continue;
    if (GetBool(t.parameter) == t.value) {
      Play(t.to);
      return;
    }
  }
}

void Animator::Start() {
  if (current_.empty() && !states.empty()) Play(states.front().name);
}

void Animator::Update() {
  if (current_.empty()) return;
  time_ += Time::deltaTime() * speed;
  ShowFrame();
}

void Animator::ShowFrame() {
  const AnimationState* state = Find(current_);
  if (!state || state->frames.empty()) return;
  const int count = static_cast<int>(state->frames.size());
  int frame = static_cast<int>(std::floor(time_ * state->fps));
  // At 12 fps, 0.5 seconds gives frame 6; with four frames a looping state shows 6 % 4 = 2 and a
  // holding one shows 3.
  frame = state->loop ? frame % count : std::min(frame, count - 1);
  if (frame == frame_) return;
  frame_ = frame;
  if (Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) renderer->sprite = state->frames[frame];
}

void Animator::Describe(Fields& f) { f("states", states)("transitions", transitions)("speed", speed); }

}  // namespace engine
