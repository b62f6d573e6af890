/*
 * Queues pointer and key events as they arrive and replays them in BeginFrame, which rebuilds the
 * frame's down and up flags while held state carries over. The Input functions read whichever
 * InputState is current and answer with zero, false or a default Touch when there is none.
 * Constructing an InputState makes it current and destroying it brings back the one before, so
 * lifetimes have to nest.
 */
#include "engine/ui/input.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

namespace {
InputState* current = nullptr;
}

InputState::InputState() : self_(std::make_shared<InputState*>(this)), previous_(current) { current = this; }

InputState::InputState(World& world) : InputState() {
  // The hook holds only a weak pointer, so once this object and its self_ are gone the hook does
  // nothing if the world still runs it.
  std::weak_ptr<InputState*> self = self_;
  world.AddPhaseHook(Phase::Input, [self] {
    if (auto alive = self.lock()) (*alive)->BeginFrame();
  });
}

InputState::~InputState() {
  if (current == this) current = previous_;
}

InputState* InputState::Current() { return current; }

size_t InputState::Index(Key key) {
  const int i = static_cast<int>(key);
  // Out-of-range keys are clamped to slot 0 or slot Count instead of indexing outside the array,
  // which is why keys_ has Count + 1 entries.
  return static_cast<size_t>(std::clamp(i, 0, static_cast<int>(Key::Count)));
}

void InputState::QueuePointer(PointerAction action, glm::vec2 position, int button) {
  queue_.push_back({action, position, button});
}

void InputState::QueuePointerLeave() {
  // A move still waiting in the queue is newer than position_, so its place is used first.
  const glm::vec2 last = queue_.empty() ? position_ : queue_.back().position;
  queue_.push_back({PointerAction::Leave, last, 0});
}

void InputState::QueueKey(Key key, bool down) { keyQueue_.emplace_back(key, down); }

void InputState::BeginFrame() {
  // Saved before the replay, so the delta spans all of the frame's moves and not just the last
  // one.
  previousPosition_ = position_;
  std::fill(std::begin(down_), std::end(down_), false);
  std::fill(std::begin(up_), std::end(up_), false);
  for (KeyState& k : keys_) k.down = k.up = false;
  frame_.swap(queue_);
  queue_.clear();
  for (const PointerEvent& e : frame_) {
    // The last event of the frame decides; a Leave does not touch position_.
    hasPointer_ = e.action != PointerAction::Leave;
    if (!hasPointer_) continue;
    position_ = e.position;
    // Checked after the position is taken, so an event with an unknown button still moves the
    // pointer.
    if (!Valid(e.button)) continue;
    if (e.action == PointerAction::Down) {
      held_[e.button] = true;
      down_[e.button] = true;
    } else if (e.action == PointerAction::Up) {
      held_[e.button] = false;
      up_[e.button] = true;
    }
  }
  for (auto [key, down] : keyQueue_) {
    // A key queued down and then up within one frame ends with down and up both true and held
    // false.
    KeyState& k = keys_[Index(key)];
    (down ? k.down : k.up) = true;
    k.held = down;
  }
  keyQueue_.clear();
}

namespace Input {
namespace {
const InputState* State() { return InputState::Current(); }
}  // namespace
glm::vec3 mousePosition() { return State() ? glm::vec3(State()->pointerPosition(), 0) : glm::vec3(0); }
bool GetMouseButton(int button) { return State() && State()->held(button); }
bool GetMouseButtonDown(int button) { return State() && State()->wentDown(button); }
bool GetMouseButtonUp(int button) { return State() && State()->wentUp(button); }
bool GetKey(Key key) { return State() && State()->keyHeld(key); }
bool GetKeyDown(Key key) { return State() && State()->keyWentDown(key); }
bool GetKeyUp(Key key) { return State() && State()->keyWentUp(key); }
int touchCount() { return State() && (State()->held(0) || State()->wentUp(0)) ? 1 : 0; }
Touch GetTouch(int index) {
  Touch touch;
  if (!State() || index != 0) return touch;
  touch.position = State()->pointerPosition();
  touch.deltaPosition = State()->pointerDelta();
  // The press is tested first, so a tap that starts and ends within one frame reads as Began.
  if (State()->wentDown(0)) {
    touch.phase = TouchPhase::Began;
  } else if (State()->wentUp(0)) {
    touch.phase = TouchPhase::Ended;
  } else {
    touch.phase = touch.deltaPosition == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  return touch;
}
}  // namespace Input

}  // namespace engine
