/*
 * Enters a renderer in the current Graphics while it is enabled, and keeps its layer's sorting
 * value in step with the name.
 */
#include "engine/render/renderer_2d.h"

#include "engine/assets/fields.h"
#include "engine/render/graphics.h"
#include "engine/render/sorting_layers.h"

namespace engine {

namespace {
uint64_t nextSequence = 1;
}

void Renderer2D::SetSortingLayerName(std::string name) {
  sortingLayerValue_ = SortingLayers::ValueOf(name);
  sortingLayerName_ = std::move(name);
}

void Renderer2D::OnEnable() {
  // Enabling again takes a new, higher number, which moves the renderer above its equals.
  enableSequence_ = nextSequence++;
  if (Graphics* g = Graphics::Current()) g->Add(*this);
}

void Renderer2D::OnDisable() {
  if (Graphics* g = Graphics::Current()) g->Remove(*this);
}

void Renderer2D::Describe(Fields& f) {
  std::string layer = sortingLayerName_;
  f("sortingLayerName", layer)("sortingOrder", sortingOrder);
  // Goes through the setter so that the sorting value follows.
  if (f.reading() && layer != sortingLayerName_) SetSortingLayerName(layer);
}

}  // namespace engine
