// art_pack <staging folder> <atlas folder>: packs every staged sprite into atlases.
#include <cstdio>
#include <exception>
#include <string>

#include "common/file_tree.h"
#include "common/image_io.h"
#include "pack/atlas_writer.h"

// Loads and trims every sprite, then packs and writes them in one go. Exit code 2 means wrong
// arguments, 1 means a failure reported on stderr.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: art_pack <staging folder> <atlas folder>\n");
    return 2;
  }
  try {
    const std::filesystem::path staging = argv[1];
    std::vector<art::TrimmedSprite> sprites;
    // The path carries no extension: it locates both the picture and its sidecar, and later
    // becomes the sprite's key in the atlas index.
    for (const std::string& path : art::ListTree(staging, ".png")) {
      art::StagedSprite staged{path, art::LoadPng(staging / (path + ".png")),
                               art::ReadSidecar(staging / (path + ".json"))};
      sprites.push_back(art::Trim(staged));
    }
    art::PackOptions options;
    // Pages point into sprites by index, so the vector must not change between here and
    // WriteAtlases.
    auto pages = art::PackPages(sprites, options);
    art::WriteAtlases(argv[2], pages, sprites, options.padding);
    std::printf("packed %zu sprites into %zu atlases:", sprites.size(), pages.size());
    for (const auto& page : pages) std::printf(" %dx%d", page.width, page.height);
    std::printf("\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art_pack: %s\n", e.what());
    return 1;
  }
  return 0;
}
