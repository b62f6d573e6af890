// The UI event system: turns this frame's pointer events into pointer events on UI objects.
//
// The object under the pointer is the front-most graphic that takes raycasts there (inside its rectangle
// and its clips, under canvas groups that block raycasts). Each event goes to the first component, on the
// hit object or up its parents, that handles that kind: down, up, click (released over what was pressed),
// enter and exit, and the drag family (potential drag on press, begin once the pointer has moved past a
// threshold, drag, end). A pointer that leaves exits what it was over; while there is none, nothing is cast
// for.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

class World;
class InputState;
class Canvas;

struct PointerEventData {
  glm::vec2 position{0};
  glm::vec2 delta{0};
  glm::vec2 pressPosition{0};
  int button = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  Ref<GameObject> pointerEnter;  // the hit object under the pointer
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> pointerDrag;   // the object that takes the drag
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData&) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData&) = 0;
};

// The first enabled component of kind H on the object or up its parents, with the object that carries it.
template <class H>
H* FindHandler(GameObject* object, GameObject** owner = nullptr) {
  for (GameObject* go = object; go;
       go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
    for (const auto& c : go->components()) {
      if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<H*>(c.get())) {
        if (owner) *owner = go;
        return h;
      }
    }
  }
  return nullptr;
}

class EventSystem : public Component {
 public:
  float pixelDragThreshold = 10;  // screen pixels at 160 dpi; scaled by the screen's density

  static Ref<EventSystem> current();
  // Whether the pointer is over a UI object that takes raycasts.
  bool IsPointerOverGameObject() const { return bool(hovered_); }
  // Every UI object that takes raycasts at the screen point, front-most first.
  static void RaycastAll(glm::vec2 screenPoint, std::vector<Ref<GameObject>>& hits);
  // The front-most such object, or null.
  static GameObject* Raycast(glm::vec2 screenPoint);
  // Whether the pointer is over UI: the current event system's answer, or else a cast of all UI at the
  // pointer (which also sees objects the event system has not hovered yet this frame).
  static bool IsPointerOverUi();

  // Processes the frame's pointer events (the UI system calls it in the input phase).
  void Process(const InputState& input);

 private:
  void Press(PointerEventData& data, GameObject* hit);
  void Release(PointerEventData& data, GameObject* hit);
  void Move(PointerEventData& data, GameObject* hit);
  void Hover(PointerEventData& data, GameObject* hit);

  PointerEventData data_;
  Ref<GameObject> hovered_;
  bool pressed_ = false;
};

// The UI's part of each frame: canvases fitted to the screen and layout groups arranged in the layout phase,
// pointer events dispatched in the input phase (after the input state has taken the frame's events).
class UiSystem {
 public:
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  void Layout();
  void DispatchInput();

 private:
  World& world_;
  std::shared_ptr<UiSystem*> self_;
};

}  // namespace engine
