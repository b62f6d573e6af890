// Tozzle: builds the platform, the engine and the local services, and runs the game from its first scene;
// with --shots, renders every screen instead.
#include <cstdio>
#include <ctime>
#include <optional>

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
#include "engine/render/register_render_types.h"
#include "sdk/local/local_services.h"
#include "sdk/local/test_ad_overlay.h"

namespace {

// The desktop's sound, rumble and network, and the folders; nothing (after a line saying why) when the data
// folder cannot be made. The window opens once the engine is there.
std::optional<engine::Platform> MakePlatform(const app::Options& options, const char* argv0) {
  engine::Platform platform;
  platform.folders.assets = options.assetsDir.empty() ? app::FindAssets(argv0) : options.assetsDir;
  platform.folders.data = options.dataDir.empty() ? engine::DefaultDataFolder() : options.dataDir;
  if (const std::string error = engine::MakeDataFolder(platform.folders.data); !error.empty()) {
    engine::log::Error("{}", error);
    return std::nullopt;
  }
  platform.audio = engine::OpenAudioOut();
  platform.haptics = std::make_unique<engine::SdlHaptics>();
  platform.network = std::make_unique<engine::DesktopNetwork>();
  return platform;
}

// False (with a line on stderr) when no window can be opened.
bool OpenWindow(engine::Platform& platform, const app::Options& options) {
  try {
    engine::ScreenOptions screen;
    if (options.size) screen.size = {options.size->first, options.size->second};
    screen.icon = platform.folders.assets / "icon.png";
    screen.offscreen = !options.shotsDir.empty();
    platform.screen = engine::DesktopScreen::Open(screen);
    return true;
  } catch (const engine::ScreenError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = app::ParseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  app::RegisterAllTypes();
  if (!options->shotsDir.empty())
    return app::RenderShots(options->assetsDir.empty() ? app::FindAssets(argv[0]) : options->assetsDir,
                            options->shotsDir);
  const uint64_t seed = options->seed ? options->seed : static_cast<uint64_t>(std::time(nullptr));
  auto platform = MakePlatform(*options, argv[0]);
  if (!platform) return 1;
  engine::Engine engine(std::move(*platform), seed);
  engine::RegisterRenderLoaders(engine.assets());
  engine::StartReadingAtlases(engine.assets());  // they decode while the window opens
  if (!OpenWindow(engine.platform(), *options)) return 1;
  engine::Display display(engine);
  engine.SetEventPump([&display] { display.Pump(); });
  // The outside services run on local stand-ins: test ads, a test store, analytics into the data folder.
  auto services = app::StartServices(engine);
  Nerav::TestAdOverlay::Make(*services);
  if (engine.scenes().buildList().empty() || !engine.scenes().LoadScene(0)) {
    engine::log::Error("{}: no scene to start with", engine.assets().root().string());
    return 1;
  }
  engine.Run();
  return 0;
}
