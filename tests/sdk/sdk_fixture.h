// The SDK under test: a headless engine with the local services over its fresh data folder, and the SDK's
// persistent object built from the shipped template. Settings may be changed before the object is made.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/scene/game_object.h"
#include "sdk/config/sdk_settings.h"
#include "sdk/local/local_services.h"
#include "sdk/register_sdk_types.h"
#include "tests/support/test_engine.h"

namespace sdk_tests {

class SdkTest : public ::testing::Test {
 protected:
  SdkTest() { Nerav::RegisterSdkTypes(); }

  // The services over the data folder as it is now: write services.json first when a test needs one.
  Nerav::LocalServices& Services() {
    if (!services_)
      services_ = std::make_unique<Nerav::LocalServices>(t.world(), t.dataFolder(), std::move(prefs_));
    return *services_;
  }
  // The preferences store the services will get (to carry one store across two runs, say).
  void UsePreferences(std::unique_ptr<Nerav::Preferences> prefs) { prefs_ = std::move(prefs); }

  Nerav::SdkSettings& Settings() {
    return *t.assets().LoadData<Nerav::SdkSettings>("Settings/NeravSdkSettings");
  }

  // Makes the SDK's object from the template; its start-up runs in the next frame.
  engine::Ref<engine::GameObject> MakeSdk() {
    Services();
    sdk_ = engine::Instantiate(*t.assets().LoadTemplate("Templates/NeravSDK"));
    return sdk_;
  }

  template <class T>
  T& Get() {
    return *sdk_->GetComponent<T>();
  }

  // Runs frames until the condition holds or the seconds pass; true when it held.
  // Runs frames until the condition holds. Each frame also lets a little real time pass, since some answers
  // come from other threads, which a busy machine may not have run yet.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 10, int fps = 30) {
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
      if (condition()) return true;
      t.Step(1.0 / fps);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return condition();
  }

  void WriteDataFile(const std::string& name, const std::string& text) {
    std::ofstream(t.dataFolder() / name, std::ios::binary) << text;
  }

 private:
  // Declared before the engine, so that they outlive the world and its objects.
  std::unique_ptr<Nerav::Preferences> prefs_;
  std::unique_ptr<Nerav::LocalServices> services_;

 protected:
  tests::TestEngine t;

 private:
  engine::Ref<engine::GameObject> sdk_;
};

}  // namespace sdk_tests
