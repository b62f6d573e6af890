#pragma once
// Turns staged sprites into atlas pages: trims each sprite, moves its pivot and
// nine-slice border into the trimmed frame, and places it on the first page with room.
#include <string>
#include <vector>

#include "common/image.h"
#include "common/sidecar.h"

namespace art {

struct StagedSprite {
  std::string path;  // "UI/Button/Blue"
  Image image;       // as staged, untrimmed
  SpriteMeta meta;
};

struct TrimmedSprite {
  std::string path;
  Image image;      // trimmed
  SpriteMeta meta;  // pivot relative to the trimmed top-left; border clamped to it
};

struct Placement {
  std::size_t sprite;  // index into the trimmed sprites
  Rect rect;           // the sprite's pixels in the page, padding excluded
};

struct AtlasPage {
  int width = 0, height = 0;
  std::vector<Placement> placements;  // sorted by sprite path
};

struct PackOptions {
  int max_side = 2048;
  int padding = 2;  // extruded pixels around each sprite
};

TrimmedSprite Trim(const StagedSprite& staged);

// Throws ArtError naming the sprite when one is larger than a page.
std::vector<AtlasPage> PackPages(const std::vector<TrimmedSprite>& sprites, const PackOptions& options);

}  // namespace art
