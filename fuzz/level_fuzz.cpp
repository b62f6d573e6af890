// The level reader over arbitrary bytes: parse, read the record, check it. Errors are fine; crashes are not.
#include <nlohmann/json.hpp>

#include "engine/assets/data_error.h"
#include "engine/assets/json_fields.h"
#include "game/data/level_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  try {
    LevelDataScriptableObject level;
    engine::JsonReader reader(json, "Level.json", "");
    reader.ReadRecord(level);
    (void)CheckLevel(level.levelData);
  } catch (const engine::DataError&) {
  } catch (const nlohmann::json::exception&) {
  }
  return 0;
}
