/*
 * Cuts sprites down to their opaque pixels and works out where each goes on the atlas pages,
 * without drawing any of them. Trim handles one sprite at a time, and PackPages takes the whole
 * list. Placements refer to sprites by index, so that list must keep its order until the pages are
 * written. PackPages places big sprites first, repacks the last page smaller, and only then sorts
 * the placements and measures the pages.
 */
#include "pack/atlas_builder.h"

#include <algorithm>
#include <numeric>

#include "common/art_error.h"
#include "pack/max_rects.h"

namespace art {

TrimmedSprite Trim(const StagedSprite& staged) {
  Rect bounds = OpaqueBounds(staged.image);
  TrimmedSprite out{staged.path, Crop(staged.image, bounds), staged.meta};
  BleedColour(out.image, 1);  // bilinear filtering without mipmaps reads one texel beyond
  // The pivot is not clamped: one that lay in the trimmed-off margin ends up negative or beyond
  // the new size, and still marks the same point of the picture.
  out.meta.pivot = {staged.meta.pivot[0] - bounds.x, staged.meta.pivot[1] - bounds.y};
  if (staged.meta.border) {
    // The border counts from the untrimmed edges; what trimming cut off leaves it.
    auto [l, t, r, b] = *staged.meta.border;
    // For an image 100 wide with opaque columns 10 to 89, bounds.x is 10 and cut_right is 10. A
    // left border of 30 becomes 20, and a right border of 8 becomes 0 rather than -2.
    int cut_right = staged.image.width - bounds.x - bounds.w;
    int cut_bottom = staged.image.height - bounds.y - bounds.h;
    out.meta.border = std::array<int, 4>{std::max(0, l - bounds.x), std::max(0, t - bounds.y),
                                         std::max(0, r - cut_right), std::max(0, b - cut_bottom)};
  }
  return out;
}

namespace {

// Big sprites first, so small ones fill the gaps they leave; the path breaks ties.
std::vector<std::size_t> PackingOrder(const std::vector<TrimmedSprite>& sprites) {
  std::vector<std::size_t> order(sprites.size());
  std::iota(order.begin(), order.end(), 0);
  // The longer side decides first, then the area, so 100x20 goes before 90x90. With distinct paths
  // no two sprites compare equal, so the layout does not depend on the order in which sprites were
  // loaded.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Image& ia = sprites[a].image;
    const Image& ib = sprites[b].image;
    int ka = std::max(ia.width, ia.height), kb = std::max(ib.width, ib.height);
    if (ka != kb) return ka > kb;
    if (ia.width * ia.height != ib.width * ib.height) return ia.width * ia.height > ib.width * ib.height;
    return sprites[a].path < sprites[b].path;
  });
  return order;
}

// Placement rects leave out the padding, so the right and bottom margins are added here. The size
// only grows from its current value, so this must run after the last page has been repacked. A
// content edge at 99 with padding 2 gives 101, which rounds up to 104.
void FitPageSize(AtlasPage& page, int padding) {
  for (const Placement& p : page.placements) {
    page.width = std::max(page.width, p.rect.x + p.rect.w + padding);
    page.height = std::max(page.height, p.rect.y + p.rect.h + padding);
  }
  page.width = (page.width + 3) / 4 * 4;  // whole blocks of 4 suit texture compressors
  page.height = (page.height + 3) / 4 * 4;
}

// Places the given sprites, in order, on one page of w x h; nothing when they do not fit.
std::optional<std::vector<Placement>> PackOnePage(const std::vector<TrimmedSprite>& sprites,
                                                  const std::vector<std::size_t>& order, int w, int h,
                                                  int pad) {
  MaxRectsBin bin(w, h);
  std::vector<Placement> placements;
  for (std::size_t index : order) {
    const Image& img = sprites[index].image;
    auto slot = bin.Insert(img.width + 2 * pad, img.height + 2 * pad);
    // One sprite without room fails the whole attempt, and the partial list is dropped, so a
    // caller never sees half a page.
    if (!slot) return std::nullopt;
    placements.push_back({index, {slot->x + pad, slot->y + pad, img.width, img.height}});
  }
  return placements;
}

// The last page is usually part full: pack its sprites again into the smallest
// page that holds them, so that it costs no more texture memory than it needs.
void ShrinkLastPage(std::vector<AtlasPage>& pages, const std::vector<TrimmedSprite>& sprites,
                    const std::vector<std::size_t>& order, const PackOptions& options) {
  if (pages.empty()) return;
  AtlasPage& last = pages.back();
  std::vector<bool> on_last(sprites.size(), false);
  for (const Placement& p : last.placements) on_last[p.sprite] = true;
  // These are indexes into sprites, kept in packing order so that big sprites still go first.
  std::vector<std::size_t> mine;
  for (std::size_t index : order)
    if (on_last[index]) mine.push_back(index);
  std::vector<std::pair<int, int>> sizes;
  // For a max_side of 2048 the step is 256, which gives 64 candidate sizes. The floor of 1 keeps
  // the loops moving when max_side is below 8.
  const int step = std::max(1, options.max_side / 8);
  for (int w = step; w <= options.max_side; w += step)
    for (int h = step; h <= options.max_side; h += step) sizes.emplace_back(w, h);
  // Smallest area first, and the squarer shape among equal areas: 512x512 is tried before
  // 256x1024.
  std::stable_sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
    return a.first * a.second != b.first * b.second
               ? a.first * a.second < b.first * b.second
               : std::abs(a.first - a.second) < std::abs(b.first - b.second);
  });
  // The first size that holds everything wins. If none does, the page keeps the placements it
  // already has.
  for (auto [w, h] : sizes) {
    if (auto placements = PackOnePage(sprites, mine, w, h, options.padding)) {
      last.placements = std::move(*placements);
      return;
    }
  }
}

}  // namespace

std::vector<AtlasPage> PackPages(const std::vector<TrimmedSprite>& sprites, const PackOptions& options) {
  std::vector<AtlasPage> pages;
  std::vector<MaxRectsBin> bins;
  const int pad = options.padding;
  const std::vector<std::size_t> order = PackingOrder(sprites);
  for (std::size_t index : order) {
    const Image& img = sprites[index].image;
    // Each sprite reserves padding on both sides, so with max_side 2048 and padding 2 the largest
    // side that fits is 2044.
    int w = img.width + 2 * pad, h = img.height + 2 * pad;
    if (w > options.max_side || h > options.max_side)
      throw ArtError(sprites[index].path, "sprite of " + std::to_string(img.width) + "x" +
                                              std::to_string(img.height) + " does not fit an atlas of " +
                                              std::to_string(options.max_side) + " px");
    std::size_t page = 0;
    std::optional<Rect> slot;
    // The increment runs once more after a successful insert, so page ends one past the bin that
    // took the sprite: a hit in bin 0 leaves page at 1. That is why the placement below goes to
    // page - 1, and why a new page sets page to bins.size().
    for (; page < bins.size() && !slot; ++page) slot = bins[page].Insert(w, h);
    if (!slot) {
      bins.emplace_back(options.max_side, options.max_side);
      pages.emplace_back();
      // This cannot come back empty, because the size check above has already turned away anything
      // larger than an empty page.
      slot = bins.back().Insert(w, h);
      page = bins.size();
    }
    pages[page - 1].placements.push_back({index, {slot->x + pad, slot->y + pad, img.width, img.height}});
  }
  // Bins are not consulted after this point, so the last page may be laid out afresh without
  // keeping its bin in step.
  ShrinkLastPage(pages, sprites, order, options);
  for (AtlasPage& page : pages) {
    std::sort(page.placements.begin(), page.placements.end(), [&](const Placement& a, const Placement& b) {
      return sprites[a.sprite].path < sprites[b.sprite].path;
    });
    FitPageSize(page, pad);
  }
  return pages;
}

}  // namespace art
