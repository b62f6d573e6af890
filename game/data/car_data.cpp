/*
 * Loads the car tables and answers lookups of sprites, outlines, seats and colours from them.
 * Awake registers the shared instance, reads the tables and then builds the guest animations,
 * which do not depend on the tables. Table lookups check their indices and answer with an empty
 * sprite, no points, a zero point or white when an entry is lacking, so callers need no range
 * checks. Arrow, question and mystery sprites bypass the tables: their paths are built from the
 * size and direction.
 */
#include "game/data/car_data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/data_error.h"
#include "engine/assets/json_fields.h"
#include "engine/core/log.h"

namespace {

engine::Ref<CarData> instance;
// Outlines and seats are returned by reference, so the empty answer has to be an object that
// outlives the call.
const std::vector<glm::vec2> kNoPoints;

engine::Asset<engine::Sprite> LoadSprite(const std::string& path) {
  return engine::Assets::Current().Load<engine::Sprite>(path);
}

// The frames of one guest animation: Guests/<colour>/<name>/<0..count-1>.
engine::AnimationState GuestState(int color, const char* name, int count, float fps, bool loop) {
  engine::AnimationState state;
  state.name = name;
  state.fps = fps;
  state.loop = loop;
  for (int i = 0; i < count; ++i)
    state.frames.push_back(LoadSprite(fmt::format("Guests/{}/{}/{}", color, name, i)));
  return state;
}

// The outline of a size and direction; nothing for indices the tables lack.
const std::vector<glm::vec2>& Outline(const std::vector<CarCollider>& sizes, int size, int dir, bool touch) {
  // Outlines are looked up by the unfolded direction, so each of the 8 directions needs its own
  // entry, unlike the sprites.
  if (size < 0 || size >= int(sizes.size())) return kNoPoints;
  const auto& paths = touch ? sizes[size].colliderTouch : sizes[size].colliderDirect;
  return dir >= 0 && dir < int(paths.size()) ? paths[dir].carColliders : kNoPoints;
}

}  // namespace

engine::Ref<CarData> CarData::Instance() { return instance; }

void CarData::Describe(engine::Fields& f) { f("tables", tables); }

void CarData::Awake() {
  // The first component to wake stays the instance; a later one still fills its own tables.
  if (!instance) instance = engine::Ref<CarData>(this);
  ReadTables();
  BuildGuestAnimators();
}

void CarData::ReadTables() {
  // An empty name skips the file and leaves the tables as they are.
  if (tables.empty()) return;
  const std::string file = tables + ".json";
  try {
    const nlohmann::json& json = engine::Assets::Current().Json(tables);
    engine::JsonReader reader(json, file, "");
    engine::Fields f(reader);
    f("listCarSprites", listCarSprites)("sizeCarColliders", sizeCarColliders)("spriteBgTxt", spriteBgTxt)(
        "colorsBoard", colorsBoard);
  } catch (const std::exception& e) {
    // The error stops here, so Awake still goes on to build the guest animators.
    engine::log::Error("{}: the car tables cannot be read: {}", file, e.what());
  }
}

void CarData::BuildGuestAnimators() {
  // Indexed by the live colours 0 to 7, not the 1 to 8 of the level files.
  guestAnimators.assign(8, {});
  for (int c = 0; c < 8; ++c) {
    guestAnimators[c].states = {GuestState(c, "idle", 3, 4, true), GuestState(c, "run_front", 6, 14, true),
                                GuestState(c, "run_left", 6, 14, true), GuestState(c, "sit", 1, 1, false)};
  }
}

engine::Asset<engine::Sprite> CarData::GetSpriteDirect(int color, int size, int dir) const {
  if (color < 0 || color >= int(listCarSprites.size())) return {};
  const auto& sizes = listCarSprites[color].sizeCarSprites;
  if (size < 0 || size >= int(sizes.size())) return {};
  const auto& dirs = sizes[size].carSpriteDirects;
  // Direction 6 folds to 2. A direction above 8 folds below zero (9 gives -1), which is why the
  // result is checked at both ends.
  const int d = FoldDirection(dir);
  return d >= 0 && d < int(dirs.size()) ? LoadSprite(dirs[d]) : engine::Asset<engine::Sprite>{};
}

engine::Asset<engine::Sprite> CarData::GetSpriteOpen(int color, int size) const {
  if (color < 0 || color >= int(listCarSprites.size())) return {};
  const auto& sizes = listCarSprites[color].sizeCarSprites;
  return size >= 0 && size < int(sizes.size()) ? LoadSprite(sizes[size].spriteOpen)
                                               : engine::Asset<engine::Sprite>{};
}

// The reference points into the tables, so it must not be kept across another ReadTables.
const std::vector<glm::vec2>& CarData::GetColliderDirect(int size, int dir) const {
  return Outline(sizeCarColliders, size, dir, false);
}
const std::vector<glm::vec2>& CarData::GetColliderTouch(int size, int dir) const {
  return Outline(sizeCarColliders, size, dir, true);
}
const std::vector<glm::vec2>& CarData::GetPosSit(int size) const {
  return size >= 0 && size < int(sizeCarColliders.size()) ? sizeCarColliders[size].posSit : kNoPoints;
}
glm::vec2 CarData::GetPosDirect(int size, int dir) const {
  if (size < 0 || size >= int(sizeCarColliders.size())) return {};
  const auto& spots = sizeCarColliders[size].listPosArrow;
  return dir >= 0 && dir < int(spots.size()) ? spots[dir] : glm::vec2(0);
}

engine::Color CarData::GetBoardColor(int color) const {
  return color >= 0 && color < int(colorsBoard.size()) ? colorsBoard[size_t(color)] : engine::Color::White();
}

engine::Asset<engine::Sprite> CarData::GetArrow(int dir) {
  return LoadSprite(fmt::format("Data/Sprites/Arrows/{}", dir));
}
// Vans and buses carry the longer arrows drawn for them.
engine::Asset<engine::Sprite> CarData::GetArrow(int size, int dir) {
  return size == 0 ? GetArrow(dir) : LoadSprite(fmt::format("Data/Sprites/Arrows/Size{}/{}", size, dir));
}
engine::Asset<engine::Sprite> CarData::GetQuest(int dir) {
  return LoadSprite(fmt::format("Data/Sprites/Questions/{}", dir));
}
engine::Asset<engine::Sprite> CarData::GetSpriteMystery(int size, int dir) {
  // Folded like the table sprites, so files are needed for directions 0 to 4 only; direction 7
  // loads 1.
  return LoadSprite(fmt::format("Data/Sprites/MysteryCar/Size{}/{}", size, FoldDirection(dir)));
}

float CarData::GetRotDirect(int dir) {
  // Left and right mirror each other in sign: 1 gives 50 and 7 gives -50. Even directions get no
  // turn.
  switch (dir) {
    case 1:
      return 50;
    case 3:
      return 130;
    case 5:
      return -130;
    case 7:
      return -50;
    default:
      return 0;
  }
}
