#pragma once
// The sidecar of a staged sprite: build/art/sprites/<path>.json beside <path>.png.
#include <array>
#include <filesystem>
#include <optional>

namespace art {

struct SpriteMeta {
  double ppu = 100;                          // pixels per local unit
  std::array<double, 2> pivot{0, 0};         // pixels from the untrimmed top-left, y down
  std::optional<std::array<int, 4>> border;  // nine-slice l, t, r, b in pixels
};

SpriteMeta ReadSidecar(const std::filesystem::path& file);  // throws ArtError
void WriteSidecar(const std::filesystem::path& file, const SpriteMeta& meta);

}  // namespace art
