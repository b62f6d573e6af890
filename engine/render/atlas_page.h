// Atlas pages: the packed atlases joined side by side into a few large textures, so that sprites of every
// atlas share a texture and so a draw call. Cars of all colours, the lot and the guests then batch together
// however the sorting orders interleave them.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The longest side of a page: one that nearly every phone's GPU takes. Four 2048-pixel atlases fill one
// page with nothing wasted; a fifth starts the next.
constexpr int kMaxPageSide = 4096;
constexpr int kPageRowWidth = kMaxPageSide;

// Where each picture goes: the page it is on and its top-left corner there.
struct PagePlace {
  size_t page = 0;
  glm::ivec2 offset{0};
};

// Rows of pictures, left to right in the given order, a new row when one is full and a new page when a page
// would pass kMaxPageSide. A picture wider than a row gets a row of its own.
std::vector<PagePlace> LayOutPages(const std::vector<glm::ivec2>& sizes, std::vector<glm::ivec2>& pageSizes);

// Empty pages of these sizes, mipmapped as atlases are, for the atlases' pictures to be read into.
std::vector<std::shared_ptr<Texture>> MakePages(const std::vector<glm::ivec2>& pageSizes);

}  // namespace engine
