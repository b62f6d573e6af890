#pragma once
// Rasterises one sprite: composes its SVG, renders it with rsvg-convert at twice
// its size and halves the result, which gives cleaner edges than rendering at 1x.
#include <array>
#include <filesystem>
#include <string>

#include "stage/manifest.h"

namespace art {

struct StageFolders {
  std::filesystem::path svg_root;   // the SVG sources
  std::filesystem::path work;       // composed SVGs and 2x renders (build/art/work)
  std::filesystem::path staging;    // build/art/sprites
  std::filesystem::path repo_root;  // for jobs with a "file"
};

// The pixel (at 1x) where the SVG's user-space origin lands, read from the root
// element's width and viewBox.
std::array<double, 2> OriginPixel(const std::string& svg, const std::string& source_name);

void Rasterise(const SpriteJob& job, const StageFolders& folders);  // throws ArtError

}  // namespace art
