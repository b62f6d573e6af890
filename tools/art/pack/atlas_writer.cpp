/*
 * Turns packed pages into files: a PNG with the sprites' pixels and a JSON index that tells where
 * each sprite lies in it. The sprites and padding passed in must be the ones the pages were packed
 * with, since placements hold indexes into that list and the room around each rect equals that
 * padding.
 */
#include "pack/atlas_writer.h"

#include <fstream>
#include <regex>

#include "common/art_error.h"
#include "common/image_io.h"
#include "common/json_number.h"

namespace art {

// A larger padding than the one used for packing would let a sprite's extruded edge run over its
// neighbours.
Image RenderPage(const AtlasPage& page, const std::vector<TrimmedSprite>& sprites, int padding) {
  Image atlas(page.width, page.height);
  for (const Placement& p : page.placements)
    BlitExtruded(atlas, sprites[p.sprite].image, p.rect.x, p.rect.y, padding);
  return atlas;
}

nlohmann::json DescribePage(const AtlasPage& page, const std::vector<TrimmedSprite>& sprites,
                            const std::string& texture) {
  // Starting from an explicit object makes a page without sprites write {} instead of null.
  // Entries are keyed by path, so a repeated path would replace the earlier entry.
  nlohmann::json entries = nlohmann::json::object();
  for (const Placement& p : page.placements) {
    const SpriteMeta& meta = sprites[p.sprite].meta;
    nlohmann::json e;
    e["rect"] = {p.rect.x, p.rect.y, p.rect.w, p.rect.h};
    e["pivot"] = {TidyNumber(meta.pivot[0]), TidyNumber(meta.pivot[1])};
    e["ppu"] = TidyNumber(meta.ppu);
    if (meta.border) e["border"] = *meta.border;
    entries[sprites[p.sprite].path] = e;
  }
  return {{"texture", texture}, {"sprites", entries}};
}

namespace {

// The pattern must match the whole file name, so atlas12.png goes and my_atlas1.png stays. The
// rgba.zst form is what art_raw leaves in place of a PNG. Iterating over a missing folder would
// throw, hence the early return.
void RemoveOldAtlases(const std::filesystem::path& out_dir) {
  static const std::regex name(R"(atlas\d+\.(png|json|rgba\.zst))");
  if (!std::filesystem::exists(out_dir)) return;
  for (const auto& entry : std::filesystem::directory_iterator(out_dir))
    if (std::regex_match(entry.path().filename().string(), name)) std::filesystem::remove(entry.path());
}

}  // namespace

void WriteAtlases(const std::filesystem::path& out_dir, const std::vector<AtlasPage>& pages,
                  const std::vector<TrimmedSprite>& sprites, int padding) {
  RemoveOldAtlases(out_dir);
  std::filesystem::create_directories(out_dir);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    std::string stem = "atlas" + std::to_string(i);
    SavePng(out_dir / (stem + ".png"), RenderPage(pages[i], sprites, padding));
    std::ofstream out(out_dir / (stem + ".json"));
    // The index names its texture by file name alone, so the pair can be moved together to another
    // folder.
    out << DescribePage(pages[i], sprites, stem + ".png").dump(1) << "\n";
    if (!out) throw ArtError((out_dir / (stem + ".json")).string(), "cannot write atlas description");
  }
}

}  // namespace art
