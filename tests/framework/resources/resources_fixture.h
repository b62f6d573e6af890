// An assets folder with a template, a data asset and scenes, and zip packages written here.
#pragma once

#include <zip.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/assets/fields.h"
#include "engine/assets/types.h"
#include "framework/logging/logg.h"
#include "tests/framework/step_until.h"
#include "tests/support/test_engine.h"

namespace fixtures {

class Crate : public engine::Component {};

class LevelInfo : public engine::DataAsset {
 public:
  // A loaded asset that still shows 0 would mean the key was not read, as the fixture's file says
  // 3.
  int moves = 0;
  void Describe(engine::Fields& f) override { f("moves", moves); }
};

// Writes a zip of the given entries, stored uncompressed, as a packaging tool may.
inline void WritePackage(const std::filesystem::path& path,
                         const std::map<std::string, std::string>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, content] : entries) {
    // The last argument 0 leaves the buffer with the caller, so libzip does not free it. The map
    // must therefore outlive the close below, which reads from it.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  zip_close(archive);  // writes while the buffers are still alive
}

// Writes the files first and then starts an engine on them. Tests inherit from this and may add or
// overwrite files as they run.
struct ResourcesFixture {
  // Declared before the engine, so it is destroyed after it.
  tests::TempFolder assets;
  // Held by pointer, because the engine is made in the constructor body, once the types are
  // registered and the files written.
  std::unique_ptr<tests::TestEngine> t;

  ResourcesFixture() {
    engine::Types::Register<Crate>("Crate");
    engine::Types::Register<LevelInfo>("LevelInfo");
    assets.Write("Templates/Crate.json", R"({"name": "Crate", "components": [{"type": "Crate"}]})");
    assets.Write("Data/Level.json", R"({"type": "LevelInfo", "moves": 3})");
    assets.Write("Sounds/pop.ogg", "not decoded here");
    assets.Write("Scenes/build.json", R"(["Menu", "Game", "Broken"])");
    assets.Write("Scenes/Menu.json", R"({"objects": [{"name": "menu"}]})");
    assets.Write("Scenes/Game.json", R"({"objects": [{"name": "board"}]})");
    // Well-formed JSON that names an unregistered component type, so this scene is listed and
    // found but cannot be built.
    assets.Write("Scenes/Broken.json",
                 R"({"objects": [{"name": "x", "components": [{"type": "Nowhere"}]}]})");
    t = std::make_unique<tests::TestEngine>(assets.path());
    // The switch is static and shared by the whole process, so the destructor turns it off again
    // for the tests that follow.
    Zorv::Logg::isLogEnabled = true;
  }
  ~ResourcesFixture() { Zorv::Logg::isLogEnabled = false; }

  // The qualified call is needed: inside the struct the bare name would find this member and not
  // the free function.
  void StepUntil(const std::function<bool()>& done) const { fixtures::StepUntil(*t, done); }
};

}  // namespace fixtures
