// Tozzle: builds the platform, the engine and the local services, and runs the game from its first scene.
#include <cstdio>
#include <ctime>

#include "app/game_setup.h"
#include "app/options.h"
#include "app/shots.h"
#include "engine/audio/openal_out.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_network.h"
#include "engine/platform/desktop_screen.h"
#include "engine/platform/haptics_devices.h"
#include "engine/render/display.h"
#include "sdk/local/local_services.h"

namespace {

int Play(const app::Options& options, const std::filesystem::path& assets) {
  engine::Platform platform;
  platform.folders.assets = assets;
  platform.folders.data = options.dataDir.empty() ? engine::DefaultDataFolder() : options.dataDir;
  std::filesystem::create_directories(platform.folders.data);
  engine::ScreenOptions screen;
  if (options.size) screen.size = {options.size->first, options.size->second};
  try {
    platform.screen = engine::DesktopScreen::Open(screen);
  } catch (const engine::ScreenError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  platform.audio = engine::OpenAudioOut();
  platform.haptics = std::make_unique<engine::SdlHaptics>();
  platform.network = std::make_unique<engine::DesktopNetwork>();
  const uint64_t seed = options.seed ? options.seed : static_cast<uint64_t>(std::time(nullptr));

  engine::Engine engine(std::move(platform), seed);
  auto services = app::StartServices(engine);
  engine::Display display(engine.world(), *engine.platform().screen,
                          [&](bool bg) { engine.SetBackground(bg); });
  if (engine.scenes().buildList().empty() || !engine.scenes().LoadScene(0)) {
    engine::log::Error("{}: no scene to start with", engine.assets().root().string());
    return 1;
  }
  engine::ClockSource& clock = *engine.platform().clock;
  double next = clock.Now();
  while (!engine.world().quitRequested()) {
    if (display.Pump().quit) break;
    engine.Frame();
    next += 1.0 / std::max(engine.targetFrameRate(), 1);
    if (next < clock.Now() - 0.25) next = clock.Now();  // after a stall, keep the pace from here
    clock.SleepUntil(next);
  }
  engine.Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = app::ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  const std::filesystem::path assets =
      options->assetsDir.empty() ? app::FindAssets(argv[0]) : options->assetsDir;
  app::RegisterAllTypes();
  if (!options->shotsDir.empty()) return app::RenderShots(assets, options->shotsDir);
  return Play(*options, assets);
}
