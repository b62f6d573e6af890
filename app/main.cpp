// Tozzle: builds the platform and the engine, and runs the first scene of the build list.
#include <cstdio>
#include <ctime>

#include "app/options.h"
#include "engine/audio/openal_out.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_network.h"
#include "engine/platform/haptics_devices.h"
#include "framework/register_types.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = app::ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;

  engine::Platform platform;
  platform.folders.assets = options->assetsDir.empty() ? app::FindAssets(argv[0]) : options->assetsDir;
  platform.folders.data = options->dataDir.empty() ? engine::DefaultDataFolder() : options->dataDir;
  std::filesystem::create_directories(platform.folders.data);
  platform.audio = engine::OpenAudioOut();
  platform.haptics = std::make_unique<engine::SdlHaptics>();
  platform.network = std::make_unique<engine::DesktopNetwork>();
  const uint64_t seed = options->seed ? options->seed : static_cast<uint64_t>(std::time(nullptr));

  engine::Engine engine(std::move(platform), seed);
  RegisterFrameworkTypes();
  if (engine.scenes().buildList().empty() || !engine.scenes().LoadScene(0)) {
    engine::log::Error("{}: no scene to start with", engine.assets().root().string());
    return 1;
  }
  engine.Run();
  return 0;
}
