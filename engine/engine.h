// Engine: one running engine, put together from its parts over a platform. Parts the platform leaves out get
// their quiet stand-ins: a steady clock, silent sound, no rumble, no network.
//
//   Engine engine(std::move(platform), seed);
//   engine.scenes().LoadScene("Splash");
//   engine.Run();          // the desktop loop; tests call engine.Frame() under a manual clock instead
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/platform/platform.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "engine/tween/runner.h"

namespace engine {

class Engine {
 public:
  Engine(Platform platform, uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  World& world() { return *world_; }
  Assets& assets() { return *assets_; }
  SceneManager& scenes() { return *scenes_; }
  Platform& platform() { return platform_; }
  Prefs& prefs() { return *prefs_; }

  // The frame rate the loop keeps by sleeping; 0 runs as fast as frames come.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Work done before every frame of Run, also while in the background: the window's events.
  void SetEventPump(std::function<void()> pump) { pump_ = std::move(pump); }

  // Runs one frame at the platform clock's time.
  void Frame();
  // Frames until something asks to quit, sleeping to keep the target frame rate; in the background it only
  // looks at the window's events, ten times a second.
  void Run();
  // The application goes to the background (game time stops, preferences are flushed) or comes back.
  void SetBackground(bool background);
  // Tells every component that the application quits, and flushes the preferences.
  void Quit();

 private:
  Platform platform_;
  std::unique_ptr<AudioOutScope> sound_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<World> world_;
  std::unique_ptr<tween::Runner> tweens_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<SceneManager> scenes_;
  std::function<void()> pump_;
  int targetFrameRate_ = 60;
  Engine* previous_ = nullptr;
};

}  // namespace engine
