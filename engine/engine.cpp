/*
 * Builds the parts of an engine over a platform, drives them frame by frame and takes them down in
 * a fixed order. The constructor fills the platform's gaps first, because the later parts hold on
 * to its devices and folders. Run paces Frame against the platform clock, and both Quit and going
 * to the background save the preferences.
 */
#include "engine/engine.h"

#include <cassert>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/headless_audio_out.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/desktop_network.h"
#include "engine/platform/haptics_devices.h"
#include "engine/register_types.h"

namespace engine {
namespace {

// The newest engine; each one remembers its predecessor and puts it back when destroyed, so
// engines nest like a stack.
Engine* current = nullptr;

// Layer names come from assets/Settings/layers.json: {"8": "CarObstacle", ...}.
void LoadLayerNames(Assets& assets, Layers& layers) {
  if (!assets.Exists("Settings/layers.json")) return;
  try {
    for (const auto& [number, name] : assets.Json("Settings/layers").items()) {
      layers.SetName(std::stoi(number), name.get<std::string>());
    }
  } catch (const std::exception& e) {
    // A key that is no number or a name that is no string ends the loading here; names set before
    // it stay.
    log::Error("Settings/layers.json: {}", e.what());
  }
}

}  // namespace

Engine::Engine(Platform platform, uint64_t seed) : platform_(std::move(platform)), previous_(current) {
  current = this;
  RegisterEngineTypes();
  SharedRandom().Seed(seed);
  if (!platform_.clock) platform_.clock = std::make_unique<SteadyClock>();
  if (!platform_.audio) platform_.audio = std::make_unique<SilentAudioOut>();
  if (!platform_.haptics) platform_.haptics = std::make_unique<RecordingHaptics>();
  if (!platform_.network) platform_.network = std::make_unique<HeadlessNetwork>();
  sound_ = std::make_unique<AudioOutScope>(*platform_.audio);
  prefs_ = std::make_unique<Prefs>(platform_.folders.data);
  world_ = std::make_unique<World>();
  tweens_ = std::make_unique<tween::Runner>(*world_);
  assets_ = std::make_unique<Assets>(platform_.folders.assets);
  RegisterAudioClipLoader(*assets_);
  LoadLayerNames(*assets_, world_->layers());
  scenes_ = std::make_unique<SceneManager>(*world_, *assets_);
  // The hook uses prefs_ and the clock, so both must outlive world_.
  world_->AddPhaseHook(Phase::SceneSwitch, [this] { prefs_->Tick(platform_.clock->Now()); });
}

Engine::~Engine() {
  // The resets are spelled out because the members' own reverse order would destroy assets_ before
  // world_.
  scenes_.reset();
  tweens_.reset();
  world_.reset();  // objects go before the assets they were made from, and before the sound they play
  assets_.reset();
  prefs_.reset();  // saves what is pending
  sound_.reset();
  if (current == this) current = previous_;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

void Engine::Frame() { world_->Frame(platform_.clock->Now()); }

void Engine::Run() {
  constexpr double kBackgroundPeriod = 0.1;
  double next = platform_.clock->Now();
  while (!world_->quitRequested()) {
    if (pump_) pump_();
    // The pump may have asked to quit, in which case no further frame runs.
    if (world_->quitRequested()) break;
    const bool asleep = world_->inBackground();
    if (!asleep) Frame();
    const double period = asleep ? kBackgroundPeriod : targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 0;
    // Without a target rate there is no sleep and next stands still; once a rate is set again, the
    // stall check below brings it up to date.
    if (period <= 0) continue;
    // Adding to the deadline, not to the present time, lets a short sleep make up for a slow
    // frame. With next at 10.0, a clock at 10.1 keeps that deadline, while 10.3 resets it.
    next += period;
    const double now = platform_.clock->Now();
    if (next < now - 0.25)
      next = now;  // after a stall, keep the pace from here instead of racing to catch up
    platform_.clock->SleepUntil(next);
  }
  Quit();
}

void Engine::SetBackground(bool background) {
  world_->SetBackground(background, platform_.clock->Now());
  if (background) prefs_->Save();
}

void Engine::Quit() {
  // Components hear of the quit first, so preferences they change in response are still saved.
  world_->NotifyQuit();
  prefs_->Save();
}

}  // namespace engine
