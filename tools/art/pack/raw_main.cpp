// art_raw <atlas folder>: turns each packed atlas (atlas<N>.png and its index atlas<N>.json) into the form
// the game reads: its pixels bled as the game bleeds a picture it loads, stored as RGBA rows under zstd
// (atlas<N>.rgba.zst, which decodes in a few milliseconds), and the index naming that file and its size.
// The PNG goes.
#include <cstdio>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "common/art_error.h"
#include "common/image_io.h"
#include "engine/render/bleed.h"
#include "engine/render/raw_picture.h"

namespace {

// The highest level: it costs only this tool, and the game decodes every level as fast.
constexpr int kCompression = 19;

void MakeRaw(const std::filesystem::path& index) {
  nlohmann::json j;
  std::ifstream(index) >> j;
  const std::filesystem::path png = index.parent_path() / j.at("texture").get<std::string>();
  if (png.extension() != ".png") return;  // raw already
  art::Image picture = art::LoadPng(png);
  engine::BleedIntoClearTexels(picture.rgba.data(), picture.width, picture.height);
  const std::vector<uint8_t> packed =
      engine::CompressRawPicture(picture.rgba.data(), {picture.width, picture.height}, kCompression);
  const std::string raw = index.stem().string() + ".rgba.zst";
  std::ofstream out(index.parent_path() / raw, std::ios::binary);
  out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
  if (!out) throw art::ArtError((index.parent_path() / raw).string(), "cannot write the pixels");
  j["texture"] = raw;
  j["size"] = {picture.width, picture.height};
  std::ofstream(index) << j.dump(1) << "\n";
  std::filesystem::remove(png);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: art_raw <atlas folder>\n");
    return 2;
  }
  try {
    static const std::regex name(R"(atlas\d+\.json)");
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
      if (std::regex_match(entry.path().filename().string(), name)) MakeRaw(entry.path());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art_raw: %s\n", e.what());
    return 1;
  }
  return 0;
}
