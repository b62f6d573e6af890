// The template reader over arbitrary bytes: each input becomes the one template file of a new assets folder
// and is instantiated in a new headless engine, so that no input sees what an earlier one left (and leaks
// show). Errors are logged; crashes are not allowed.
#include <fstream>
#include <string>

#include "engine/assets/assets.h"
#include "framework/register_types.h"
#include "game/register_game_types.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    RegisterFrameworkTypes();
    RegisterGameTypes();
    return true;
  }();
  (void)registered;
  const tests::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "Templates");
  std::ofstream(folder.path() / "Templates/Input.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  tests::TestEngine run(folder.path());
  if (auto made = run.assets().LoadTemplate("Templates/Input")) engine::Destroy(made.get());
  run.Step();
  return 0;
}
