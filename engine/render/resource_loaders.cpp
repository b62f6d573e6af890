// Loaders of the render resources. Every atlas under atlases/ is read once into shared pages (atlas_page.h),
// at the first sprite asked for or when told to start; a failure is one log line naming the file and the
// cause, said at the first sprite asked for, and a null sprite.
#include <algorithm>
#include <fstream>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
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
  std::vector<std::string> errors;  // said at the first sprite asked for, on the thread that asks
};

glm::vec4 Vec4(const nlohmann::json& j, const char* key) {
  if (!j.contains(key)) return glm::vec4(0);
  const auto& a = j.at(key);
  return {a.at(0).get<float>(), a.at(1).get<float>(), a.at(2).get<float>(), a.at(3).get<float>()};
}

// One atlas file: its index and its picture, a PNG or raw pixels (RGBA rows under zstd, bled already, their
// size in the index).
struct AtlasFile {
  std::filesystem::path file;
  nlohmann::json index;
  std::filesystem::path picture;
  glm::ivec2 size{0};
  bool raw = false;
};

nlohmann::json ReadIndex(const std::filesystem::path& file) {
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, true);
  if (!j.is_object() || !j.contains("texture") || !j.contains("sprites")) {
    throw DataError(fmt::format(R"({}: an atlas needs "texture" and "sprites")", file.string()));
  }
  return j;
}

AtlasFile ReadAtlasFile(const std::filesystem::path& file) {
  AtlasFile atlas{.file = file, .index = ReadIndex(file)};
  atlas.picture = file.parent_path() / atlas.index.at("texture").get<std::string>();
  atlas.raw = atlas.picture.extension() == ".zst";
  if (!atlas.raw) {
    atlas.size = Texture::PngSize(atlas.picture);
  } else if (const auto size = atlas.index.find("size"); size != atlas.index.end()) {
    atlas.size = {size->at(0).get<int>(), size->at(1).get<int>()};
  } else {
    throw DataError(fmt::format(R"({}: raw pixels need the atlas's "size")", file.string()));
  }
  // Checked before any page is made: a bad size would lay out a page that cannot be held, or misplace the
  // atlases after it.
  if (atlas.size.x <= 0 || atlas.size.y <= 0 || atlas.size.x > kMaxPageSide || atlas.size.y > kMaxPageSide) {
    throw DataError(fmt::format("{}: a picture of {} x {} pixels, where a page holds 1 to {} on a side",
                                file.string(), atlas.size.x, atlas.size.y, kMaxPageSide));
  }
  return atlas;
}

void ReadPicture(const AtlasFile& atlas, Texture& page, glm::ivec2 at) {
  if (atlas.raw) {
    page.ReadRawInto(atlas.picture, atlas.size, at);
  } else {
    page.ReadPngInto(atlas.picture, at);
  }
}

// Whether the texels of the rect and the ring around it are all opaque; beyond the page's edge filtering
// repeats the edge.
bool OpaqueWithItsRing(const Texture& page, glm::ivec4 rect) {
  const int x0 = std::max(rect.x - 1, 0), x1 = std::min(rect.x + rect.z + 1, page.width());
  const int y0 = std::max(rect.y - 1, 0), y1 = std::min(rect.y + rect.w + 1, page.height());
  const uint8_t* texels = page.pixels().data();
  for (int y = y0; y < y1; ++y) {
    const uint8_t* row = texels + (static_cast<size_t>(y) * page.width()) * 4;
    for (int x = x0; x < x1; ++x) {
      if (row[x * 4 + 3] != 255) return false;
    }
  }
  return x0 < x1 && y0 < y1;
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
    sprite->opaque = OpaqueWithItsRing(*page, glm::ivec4(sprite->rect));
    index.sprites[path] = std::move(sprite);
  }
}

// Runs `read`; a failure becomes one line naming the file and the cause.
template <class F>
bool Reporting(const std::filesystem::path& file, std::vector<std::string>& errors, F&& read) {
  try {
    read();
    return true;
  } catch (const DataError& e) {
    errors.emplace_back(e.what());
  } catch (const std::exception& e) {
    errors.push_back(fmt::format("{}: unreadable atlas ({})", file.string(), e.what()));
  }
  return false;
}

// The pictures of one page, each into its place on a thread of its own.
void ReadPage(Texture& page, const std::vector<const AtlasFile*>& atlases, const std::vector<glm::ivec2>& at,
              std::vector<std::string>& errors) {
  std::vector<std::future<void>> reads;
  for (size_t i = 0; i < atlases.size(); ++i) {
    reads.push_back(std::async(std::launch::async, [&, i] { ReadPicture(*atlases[i], page, at[i]); }));
  }
  for (size_t i = 0; i < atlases.size(); ++i) Reporting(atlases[i]->file, errors, [&] { reads[i].get(); });
}

// Every atlas in the folder, laid out on pages. Each page lets its memory copy go once the GPU has it, and
// reads its pictures again if something reads its pixels after that (a new screen, or a sprite's smaller
// copy made for the first time).
AtlasIndex ReadAtlases(const std::filesystem::path& folder) {
  AtlasIndex index;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return index;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  auto atlases = std::make_shared<std::vector<AtlasFile>>();
  std::vector<glm::ivec2> sizes, pageSizes;
  for (const auto& file : files) {
    Reporting(file, index.errors, [&] { atlases->push_back(ReadAtlasFile(file)); });
  }
  for (const AtlasFile& atlas : *atlases) sizes.push_back(atlas.size);
  const std::vector<PagePlace> places = LayOutPages(sizes, pageSizes);
  const std::vector<std::shared_ptr<Texture>> pages = MakePages(pageSizes);
  for (size_t p = 0; p < pages.size(); ++p) {
    std::vector<const AtlasFile*> on;
    std::vector<glm::ivec2> at;
    for (size_t i = 0; i < atlases->size(); ++i) {
      if (places[i].page == p) on.push_back(&(*atlases)[i]), at.push_back(places[i].offset);
    }
    std::vector<std::string> errors;
    ReadPage(*pages[p], on, at, errors);
    for (size_t i = 0; i < on.size(); ++i) {
      Reporting(on[i]->file, errors, [&] { AddSprites(*on[i], pages[p], at[i], index); });
    }
    if (errors.empty()) {
      pages[p]->FreeOnceUploaded([atlases, on, at](Texture& page) {
        std::vector<std::string> again;
        ReadPage(page, on, at, again);
        for (const std::string& line : again) log::Error("{}", line);
      });
    }
    index.errors.insert(index.errors.end(), errors.begin(), errors.end());
  }
  return index;
}

// The atlases of one assets object: read on threads once, at the first sprite asked for, or earlier when
// told to, so that they decode while the screen is set up.
class Atlases {
 public:
  void Start(const std::filesystem::path& folder) {
    std::call_once(started_, [&] { reading_ = std::async(std::launch::async, ReadAtlases, folder).share(); });
  }
  // Waits for the reading; its errors are said once, on the thread that first asks.
  const AtlasIndex& Get(const std::filesystem::path& folder) {
    Start(folder);
    const AtlasIndex& index = reading_.get();
    std::call_once(told_, [&] {
      for (const std::string& line : index.errors) log::Error("{}", line);
    });
    return index;
  }

 private:
  std::once_flag started_, told_;
  std::shared_future<AtlasIndex> reading_;
};

// One Atlases for each assets object while its loaders live.
std::shared_ptr<Atlases> AtlasesOf(const Assets& assets) {
  static std::mutex lock;
  static std::unordered_map<const Assets*, std::weak_ptr<Atlases>> open;
  std::lock_guard<std::mutex> hold(lock);
  std::erase_if(open, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<Atlases> atlases = open[&assets].lock();
  if (!atlases) open[&assets] = atlases = std::make_shared<Atlases>();
  return atlases;
}

std::shared_ptr<const void> LoadSprite(Assets& assets, const std::string& path, Atlases& atlases) {
  const AtlasIndex& index = atlases.Get(assets.FilePath("atlases"));
  if (auto it = index.sprites.find(path); it != index.sprites.end()) return it->second;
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
  auto atlases = AtlasesOf(assets);
  assets.RegisterLoader(typeid(Sprite), [atlases](Assets& a, const std::string& path) {
    return LoadSprite(a, path, *atlases);
  });
  assets.RegisterLoader(typeid(Texture), LoadTexture);
  assets.RegisterLoader(typeid(Font), LoadFont);
}

void StartReadingAtlases(Assets& assets) { AtlasesOf(assets)->Start(assets.FilePath("atlases")); }

}  // namespace engine
