/*
 * Lays pictures out with a pen that moves along rows and down pages, growing each page just to the
 * extent used; MakePages then creates textures of those sizes. With no pictures, one page of size
 * 0 by 0 remains.
 */
#include "engine/render/atlas_page.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {

std::vector<PagePlace> LayOutPages(const std::vector<glm::ivec2>& sizes, std::vector<glm::ivec2>& pageSizes) {
  std::vector<PagePlace> places;
  pageSizes.assign(1, glm::ivec2(0));
  glm::ivec2 pen{0, 0};  // where the next picture of the current row goes
  int rowHeight = 0;
  for (const glm::ivec2 size : sizes) {
    if (pen.x > 0 && pen.x + size.x > kPageRowWidth) {
      pen = {0, pen.y + rowHeight};
      rowHeight = 0;
    }
    // The test on pen.y keeps a picture too tall for a page from leaving an empty page behind it.
    // A fifth 2048-pixel square arrives here with the pen at (0, 4096) and moves to page 1.
    if (pen.y > 0 && pen.y + size.y > kMaxPageSide) {
      pageSizes.emplace_back(0);
      pen = {0, 0};
      rowHeight = 0;
    }
    places.push_back({pageSizes.size() - 1, pen});
    glm::ivec2& page = pageSizes.back();
    page = glm::max(page, pen + size);
    pen.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
  }
  return places;
}

std::vector<std::shared_ptr<Texture>> MakePages(const std::vector<glm::ivec2>& pageSizes) {
  std::vector<std::shared_ptr<Texture>> pages;
  for (const glm::ivec2 size : pageSizes) {
    pages.push_back(std::make_shared<Texture>(size.x, size.y));
    pages.back()->SetUseMipmaps(true);
  }
  return pages;
}

}  // namespace engine
