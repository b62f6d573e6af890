#pragma once
// Rasterises one sprite: composes its SVG, renders it with rsvg-convert at twice
// its size and halves the result, which gives cleaner edges than rendering at 1x.
#include <filesystem>

#include "stage/manifest.h"

namespace art {

struct StageFolders {
  std::filesystem::path svg_root;   // the SVG sources
  std::filesystem::path work;       // composed SVGs and 2x renders (build/art/work)
  std::filesystem::path staging;    // build/art/sprites
  std::filesystem::path repo_root;  // for jobs with a "file"
};

void Rasterise(const SpriteJob& job, const StageFolders& folders);  // throws ArtError

}  // namespace art
