/*
 * Finds the UI object under the pointer and turns raw pointer events into handler calls. UiSystem
 * hooks into the world's phases: the input hook passes the frame's events to EventSystem::Process,
 * and the layout hook fits canvases and then arranges groups. For each event Process casts a ray,
 * updates the hover, then presses, moves or releases. These steps share data_: Press records who
 * owns the press and the drag, Move and Release act on those owners wherever the pointer is by
 * then, and Release clears them.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/layout_group.h"

namespace engine {

namespace {

// The canvases that draw as layers, back to front.
void LayerCanvases(std::vector<Ref<Canvas>>& out) {
  out.clear();
  if (!World::HasCurrent()) return;
  World::Current().FindObjectsByType(out);
  // A nested canvas without its own sorting is covered by its parent's walk, so keeping it would
  // report its objects twice.
  std::erase_if(out, [](const Ref<Canvas>& c) { return !c->isRootCanvas() && !c->overrideSorting; });
  // A stable insertion sort: there are few canvases, and std::stable_sort takes a heap buffer on every call,
  // which here is every frame.
  for (size_t i = 1; i < out.size(); ++i) {
    // The strict comparison keeps canvases of equal sortingOrder in the order they were found.
    for (size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
      std::swap(out[j], out[j - 1]);
  }
}

// The clip is tested in screen pixels, but the rectangle in the object's own space, so rotated and
// scaled objects are hit correctly. One matching graphic is enough, so an object is reported at
// most once.
bool Hits(GameObject& go, const CanvasVisit& state, glm::vec2 point) {
  if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(point))) return false;
  for (const auto& c : go.components()) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (!graphic || graphic->IsDestroyed() || !graphic->enabled() || !graphic->raycastTarget) continue;
    const glm::vec4 local = go.transform().worldToLocal() * glm::vec4(state.canvas->ScreenToWorld(point), 1);
    if (graphic->rect().Contains({local.x, local.y})) return true;
  }
  return false;
}

}  // namespace

Ref<EventSystem> EventSystem::current() {
  return World::HasCurrent() ? World::Current().FindFirstObjectByType<EventSystem>() : nullptr;
}

void EventSystem::RaycastAll(glm::vec2 point, std::vector<Ref<GameObject>>& hits) {
  hits.clear();
  // Kept between calls so that its storage is reused; LayerCanvases clears it first.
  thread_local std::vector<Ref<Canvas>> canvases;
  LayerCanvases(canvases);
  for (const Ref<Canvas>& canvas : canvases) {
    WalkCanvas(*canvas, [&](GameObject& go, const CanvasVisit& state) {
      if (Hits(go, state, point)) hits.emplace_back(go);
    });
  }
  // The walk visits parents before children and lower canvases first, so reversing puts children
  // and higher canvases in front.
  std::reverse(hits.begin(), hits.end());  // drawn last is in front
}

GameObject* EventSystem::Raycast(glm::vec2 point) {
  thread_local std::vector<Ref<GameObject>> hits;
  RaycastAll(point, hits);
  return hits.empty() ? nullptr : hits.front().get();
}

// The old object gets its exit before the new one gets its enter. Handlers are searched for up the
// parents, so moving between two children of one button sends that button both. A null hit only
// exits.
void EventSystem::Hover(PointerEventData& data, GameObject* hit) {
  if (hovered_.get() == hit) return;
  if (auto* exit = FindHandler<IPointerExitHandler>(hovered_.get())) exit->OnPointerExit(data);
  hovered_ = hit;
  data.pointerEnter = hit;
  if (auto* enter = FindHandler<IPointerEnterHandler>(hit)) enter->OnPointerEnter(data);
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
  data.pressPosition = data.position;
  data.eligibleForClick = true;
  data.dragging = false;
  GameObject* owner = nullptr;
  if (auto* down = FindHandler<IPointerDownHandler>(hit, &owner)) {
    down->OnPointerDown(data);
    data.pointerPress = owner;
  } else {
    // With no down handler, the click handler's object takes the press, since Release clicks only
    // the object held in pointerPress.
    FindHandler<IPointerClickHandler>(hit, &owner);
    data.pointerPress = owner;
  }
  owner = nullptr;
  // Looked up apart from the press, so a button can take the press while a parent takes the drag.
  // With no drag handler the owner stays null and Move does nothing.
  FindHandler<IDragHandler>(hit, &owner);
  data.pointerDrag = owner;
  if (auto* init = FindHandler<IInitializePotentialDragHandler>(owner)) init->OnInitializePotentialDrag(data);
}

void EventSystem::Move(PointerEventData& data, GameObject*) {
  if (!pressed_ || !data.pointerDrag) return;
  if (!data.dragging) {
    const float density = Graphics::Current() ? Graphics::Current()->screen().dpi() / 160.0f : 1.0f;
    // At 320 dpi the density is 2, so the default threshold of 10 becomes 20 pixels, measured from
    // the press and not from the last move.
    if (data.useDragThreshold &&
        glm::length(data.position - data.pressPosition) < pixelDragThreshold * density) {
      return;
    }
    data.dragging = true;
    // Once a drag begins, the release no longer clicks. The event that begins the drag also sends
    // the first OnDrag below.
    data.eligibleForClick = false;
    if (auto* begin = FindHandler<IBeginDragHandler>(data.pointerDrag.get())) begin->OnBeginDrag(data);
  }
  if (auto* drag = FindHandler<IDragHandler>(data.pointerDrag.get())) drag->OnDrag(data);
}

void EventSystem::Release(PointerEventData& data, GameObject* hit) {
  // Goes to whatever took the press, even if the pointer is now elsewhere, so a pressed state can
  // end.
  if (auto* up = FindHandler<IPointerUpHandler>(data.pointerPress.get())) up->OnPointerUp(data);
  GameObject* clickOwner = nullptr;
  FindHandler<IPointerClickHandler>(hit, &clickOwner);
  // The release must land on the object that took the press or on something beneath it whose click
  // handler search leads there.
  if (data.eligibleForClick && clickOwner && clickOwner == data.pointerPress.get()) {
    if (auto* click = FindHandler<IPointerClickHandler>(clickOwner)) click->OnPointerClick(data);
  }
  if (data.dragging) {
    if (auto* end = FindHandler<IEndDragHandler>(data.pointerDrag.get())) end->OnEndDrag(data);
  }
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.pointerDrag = nullptr;
}

void EventSystem::Process(const InputState& input) {
  for (const PointerEvent& e : input.pointerEvents()) {
    if (e.button != 0 && e.action != PointerAction::Move) continue;  // the UI answers the primary button
    if (e.action == PointerAction::Leave) {
      Hover(data_, nullptr);
      continue;
    }
    data_.delta = e.position - data_.position;
    data_.position = e.position;
    // Cast anew for each event, since the handlers of an earlier one may have changed the UI.
    GameObject* hit = Raycast(e.position);
    Hover(data_, hit);
    switch (e.action) {
      case PointerAction::Down:
        pressed_ = true;
        Press(data_, hit);
        break;
      case PointerAction::Move:
        Move(data_, hit);
        break;
      case PointerAction::Up:
        // An up event may arrive at a new position with no move before it. Down at (0, 0) and up
        // at (50, 0) at 160 dpi passes the threshold of 10, so it becomes a drag, not a click.
        // Move needs pressed_ still set, so this comes before clearing it.
        if (data_.delta != glm::vec2(0)) Move(data_, hit);
        pressed_ = false;
        Release(data_, hit);
        break;
      case PointerAction::Leave:
        break;
    }
  }
  // Objects may have moved under a still pointer; with no pointer there is nothing to look under.
  if (input.pointerEvents().empty() && input.hasPointer()) Hover(data_, Raycast(input.pointerPosition()));
}

UiSystem::UiSystem(World& world) : world_(world), self_(std::make_shared<UiSystem*>(this)) {
  // The hooks hold only a weak reference, so one that runs after this object is destroyed does
  // nothing instead of using a dead pointer.
  std::weak_ptr<UiSystem*> self = self_;
  world.AddPhaseHook(Phase::Input, [self] {
    if (auto alive = self.lock()) (*alive)->DispatchInput();
  });
  world.AddPhaseHook(Phase::Layout, [self] {
    if (auto alive = self.lock()) (*alive)->Layout();
  });
}

UiSystem::~UiSystem() = default;

void UiSystem::Layout() {
  thread_local std::vector<Ref<Canvas>> canvases;
  canvases.clear();
  world_.FindObjectsByType(canvases);
  // Canvases go before layout groups, whose space depends on the fitted sizes. Nested canvases
  // come through here too, but FitToScreen returns early for them.
  for (const Ref<Canvas>& c : canvases) c->FitToScreen(Graphics::ScreenSize());
  thread_local std::vector<Ref<LayoutGroup>> groups;
  groups.clear();
  world_.FindObjectsByType(groups);
  for (const Ref<LayoutGroup>& g : groups) g->ArrangeIfChanged();
}

void UiSystem::DispatchInput() {
  InputState* input = InputState::Current();
  Ref<EventSystem> events = EventSystem::current();
  // With no input state or no event system, the frame's events get no UI response.
  if (input && events) events->Process(*input);
}

bool EventSystem::IsPointerOverUi() {
  Ref<EventSystem> events = current();
  if (events && events->IsPointerOverGameObject()) return true;
  const InputState* input = InputState::Current();
  return input && Raycast(input->pointerPosition()) != nullptr;
}

}  // namespace engine
