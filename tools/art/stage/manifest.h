#pragma once
// The sprite list (tools/art/sprites.json): which SVG makes which sprite, with its
// pixels per unit, pivot, nine-slice border and template variables. An entry with
// "variants" stands for one sprite per variant; a variant's values fill both
// {name} in the path and {{name}} in the SVG.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stage/svg_template.h"

namespace art {

struct SpriteJob {
  std::string path;  // staged sprite path, or
  std::string file;  // a file written as it is, relative to the repo root
  std::string svg;   // source, relative to the SVG root
  Variables vars;
  double ppu = 1;
  std::optional<std::array<double, 2>> pivot;  // pixels; default: the centre
  bool pivot_at_origin = false;  // "pivot": "origin", the SVG's (0, 0): scenery drawn in world units
  std::optional<std::array<int, 4>> border;
};

std::vector<SpriteJob> ReadManifest(const std::filesystem::path& file);  // throws ArtError

}  // namespace art
