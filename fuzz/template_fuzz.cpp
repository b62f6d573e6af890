// The template reader over arbitrary bytes: each input becomes a new template file of a scratch assets folder
// and is instantiated in a headless engine. Errors are logged; crashes are not allowed.
#include <fstream>
#include <string>

#include "engine/assets/assets.h"
#include "framework/register_types.h"
#include "game/register_game_types.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tests::TempFolder folder;
  static tests::TestEngine* run = [] {
    std::filesystem::create_directories(folder.path() / "Templates");
    RegisterFrameworkTypes();
    RegisterGameTypes();
    return new tests::TestEngine(folder.path());
  }();
  static int count = 0;
  const std::string name = "Templates/Input" + std::to_string(count++);  // a new name: templates are cached
  std::ofstream(folder.path() / (name + ".json"), std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (auto made = run->assets().LoadTemplate(name)) engine::Destroy(made.get());
  run->Step();
  run->log().Clear();
  return 0;
}
