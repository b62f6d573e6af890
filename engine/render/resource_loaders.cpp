// Loaders of the render resources. Every atlas under atlases/ is read once, at the first sprite asked for,
// into shared pages (atlas_page.h); a failure is one log line naming the file and the cause, and a null
// sprite.
#include <algorithm>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/assets/data_error.h"
#include "engine/core/log.h"
#include "engine/render/atlas_page.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

struct AtlasIndex {
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
};

glm::vec4 Vec4(const nlohmann::json& j, const char* key) {
  if (!j.contains(key)) return glm::vec4(0);
  const auto& a = j.at(key);
  return {a.at(0).get<float>(), a.at(1).get<float>(), a.at(2).get<float>(), a.at(3).get<float>()};
}

// One atlas file: its index and the size of its picture.
struct AtlasFile {
  std::filesystem::path file;
  nlohmann::json index;
  std::filesystem::path picture;
  glm::ivec2 size{0};
};

nlohmann::json ReadIndex(const std::filesystem::path& file) {
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, true);
  if (!j.is_object() || !j.contains("texture") || !j.contains("sprites")) {
    throw DataError(fmt::format(R"({}: an atlas needs "texture" and "sprites")", file.string()));
  }
  return j;
}

void AddSprites(const AtlasFile& atlas, const std::shared_ptr<const Texture>& page, glm::vec2 offset,
                AtlasIndex& index) {
  for (const auto& [path, entry] : atlas.index.at("sprites").items()) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path;
    sprite->texture = page;
    sprite->rect = Vec4(entry, "rect") + glm::vec4(offset, 0, 0);
    sprite->pivot = {entry.at("pivot").at(0).get<float>(), entry.at("pivot").at(1).get<float>()};
    sprite->pixelsPerUnit = entry.value("ppu", 100.0f);
    sprite->border = Vec4(entry, "border");
    index.sprites[path] = std::move(sprite);
  }
}

template <class F>
bool Reporting(const std::filesystem::path& file, F&& read) {
  try {
    read();
    return true;
  } catch (const DataError& e) {
    log::Error("{}", e.what());
  } catch (const std::exception& e) {
    log::Error("{}: unreadable atlas ({})", file.string(), e.what());
  }
  return false;
}

// Every atlas, laid out on pages, its picture decoded straight into its place there on a thread of its own.
AtlasIndex ReadAtlases(const Assets& assets) {
  AtlasIndex index;
  const std::filesystem::path folder = assets.FilePath("atlases");
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return index;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<AtlasFile> atlases;
  std::vector<glm::ivec2> sizes, pageSizes;
  for (const auto& file : files) {
    AtlasFile atlas{file, {}, {}, {}};
    const bool readable = Reporting(file, [&] {
      atlas.index = ReadIndex(file);
      atlas.picture = file.parent_path() / atlas.index.at("texture").get<std::string>();
      atlas.size = Texture::PngSize(atlas.picture);
    });
    if (!readable) continue;
    sizes.push_back(atlas.size);
    atlases.push_back(std::move(atlas));
  }
  const std::vector<PagePlace> places = LayOutPages(sizes, pageSizes);
  const std::vector<std::shared_ptr<Texture>> pages = MakePages(pageSizes);
  std::vector<std::future<void>> reads;
  for (size_t i = 0; i < atlases.size(); ++i) {
    reads.push_back(std::async(std::launch::async, [&, i] {
      pages[places[i].page]->ReadPngInto(atlases[i].picture, places[i].offset);
    }));
  }
  for (size_t i = 0; i < atlases.size(); ++i) {
    Reporting(atlases[i].file, [&] {
      reads[i].get();
      AddSprites(atlases[i], pages[places[i].page], places[i].offset, index);
    });
  }
  return index;
}

std::shared_ptr<const void> LoadSprite(Assets& assets, const std::string& path,
                                       std::optional<AtlasIndex>& index) {
  if (!index) index = ReadAtlases(assets);
  if (auto it = index->sprites.find(path); it != index->sprites.end()) return it->second;
  const std::filesystem::path file = assets.FilePath(path + ".png");
  if (!std::filesystem::exists(file)) {
    log::Error("{}: no such sprite in the atlases, and no {}", path, file.string());
    return nullptr;
  }
  try {
    auto sprite = Sprite::Whole(Texture::LoadPng(file));
    sprite->name = path;
    return sprite;
  } catch (const DataError& e) {
    log::Error("{}", e.what());
    return nullptr;
  }
}

std::shared_ptr<const void> LoadTexture(Assets& assets, const std::string& path) {
  const std::filesystem::path file = assets.FilePath(path.ends_with(".png") ? path : path + ".png");
  try {
    return Texture::LoadPng(file);
  } catch (const DataError& e) {
    log::Error("{}", e.what());
    return nullptr;
  }
}

std::shared_ptr<const void> LoadFont(Assets& assets, const std::string& path) {
  std::filesystem::path file = assets.FilePath(path);
  for (const char* extension : {".otf", ".ttf"}) {
    if (!file.has_extension() && std::filesystem::exists(assets.FilePath(path + extension))) {
      file = assets.FilePath(path + extension);
    }
  }
  try {
    return Font::Load(file);
  } catch (const DataError& e) {
    log::Error("{}", e.what());
    return nullptr;
  }
}

}  // namespace

void RegisterRenderLoaders(Assets& assets) {
  auto index = std::make_shared<std::optional<AtlasIndex>>();
  assets.RegisterLoader(typeid(Sprite),
                        [index](Assets& a, const std::string& path) { return LoadSprite(a, path, *index); });
  assets.RegisterLoader(typeid(Texture), LoadTexture);
  assets.RegisterLoader(typeid(Font), LoadFont);
}

}  // namespace engine
