// Input: the pointer (mouse and touch as one), keys, and what changed this frame.
//
// The platform queues events as they arrive; at the input phase of each frame the queue becomes the frame's
// state. So a press and a release that land within one frame still read as both "went down this frame" and
// "went up this frame", and the event system sees them in order. Screen points are pixels from the
// bottom-left corner, y up.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/enum_names.h"

namespace engine {

class World;

ENGINE_ENUM(Key, int, None, Escape, Return, Space, Backspace, Tab, Left, Right, Up, Down, A, B, C, D, E, F, G,
            H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Num0, Num1, Num2, Num3, Num4, Num5, Num6,
            Num7, Num8, Num9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Count)

// Leave: the pointer is gone, as when the mouse leaves the window or the finger that was the pointer lifts.
enum class PointerAction { Down, Move, Up, Leave };

struct PointerEvent {
  PointerAction action = PointerAction::Move;
  glm::vec2 position{0};
  int button = 0;  // 0 primary, 1 secondary, 2 middle
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0};
  glm::vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Stationary;
};

class InputState {
 public:
  static constexpr int kButtons = 3;

  // Hooks the frame's input phase of the world; becomes the current input.
  explicit InputState(World& world);
  InputState();  // not hooked: the owner calls BeginFrame
  ~InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  static InputState* Current();

  // The platform side: events as they arrive.
  void QueuePointer(PointerAction action, glm::vec2 position, int button = 0);
  // The pointer leaves from where it was last.
  void QueuePointerLeave();
  void QueueKey(Key key, bool down);
  // Turns the queued events into this frame's state.
  void BeginFrame();

  // Whether there is a pointer over the screen: from its first event until it leaves. Its position stays
  // where it was last.
  bool hasPointer() const { return hasPointer_; }
  glm::vec2 pointerPosition() const { return position_; }
  glm::vec2 pointerDelta() const { return position_ - previousPosition_; }
  bool held(int button) const { return Valid(button) && held_[button]; }
  bool wentDown(int button) const { return Valid(button) && down_[button]; }
  bool wentUp(int button) const { return Valid(button) && up_[button]; }
  bool keyHeld(Key key) const { return keys_[Index(key)].held; }
  bool keyWentDown(Key key) const { return keys_[Index(key)].down; }
  bool keyWentUp(Key key) const { return keys_[Index(key)].up; }
  // This frame's pointer events, in the order they happened.
  const std::vector<PointerEvent>& pointerEvents() const { return frame_; }

 private:
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  static bool Valid(int button) { return button >= 0 && button < kButtons; }
  static size_t Index(Key key);

  std::vector<PointerEvent> queue_;
  std::vector<PointerEvent> frame_;
  std::vector<std::pair<Key, bool>> keyQueue_;
  KeyState keys_[static_cast<int>(Key::Count) + 1];
  glm::vec2 position_{0};
  glm::vec2 previousPosition_{0};
  bool hasPointer_ = false;
  bool held_[kButtons] = {};
  bool down_[kButtons] = {};
  bool up_[kButtons] = {};
  std::shared_ptr<InputState*> self_;
  InputState* previous_ = nullptr;
};

// The current input, read the way game code asks.
namespace Input {
glm::vec3 mousePosition();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
// The pointer as a touch: 1 while it is held or on the frame it went up, else 0.
int touchCount();
Touch GetTouch(int index);
}  // namespace Input

}  // namespace engine
