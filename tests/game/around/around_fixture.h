// (Header only: the test executable takes only *_test.cpp files.)
// The game around the board under test: a headless engine with the local services over a fresh data folder,
// the SDK's object from its template, the framework's services, and helpers that read back the analytics
// events that reached the local analytics service, in order.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/game_object.h"
#include "engine/ui/register_ui_types.h"
#include "framework/events/event_bus.h"
#include "framework/register_types.h"
#include "framework/register_ui_types.h"
#include "framework/registry/main.h"
#include "game/register_game_types.h"
#include "game/startup/register_around_types.h"
#include "sdk/local/local_services.h"
#include "sdk/register_sdk_types.h"
#include "tests/support/test_engine.h"

namespace around_tests {

class AroundTest : public ::testing::Test {
 protected:
  AroundTest() {
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    RegisterFrameworkTypes();
    RegisterFrameworkUiTypes();
    Nerav::RegisterSdkTypes();
    RegisterGameTypes();
    RegisterAroundTypes();
    Main::Shutdown(ShutdownType::None);
  }
  ~AroundTest() override { Main::Shutdown(ShutdownType::None); }

  void WriteDataFile(const std::string& name, const std::string& text) {
    std::ofstream(t.dataFolder() / name, std::ios::binary) << text;
  }

  // The local services and the SDK, in a scene of the given name and build index.
  void StartSdk(const std::string& scene = "Game", int buildIndex = 1) {
    t.world().CreateScene(scene, buildIndex);
    services_ = std::make_unique<Nerav::LocalServices>(t.world(), t.dataFolder());
    sdk_ = engine::Instantiate(*t.assets().LoadTemplate("Templates/NeravSDK"));
    t.Step();
  }
  // Main with its event bus, as the game scene has them.
  void StartMain() {
    engine::GameObject& main = *engine::GameObject::Create("Main");
    main.AddComponent<Main>();
    main.AddComponent<EventBus>();
    t.Step();
  }

  Nerav::LocalServices& Services() { return *services_; }

  bool RunUntil(const std::function<bool()>& condition, double seconds = 10, int fps = 30) {
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
      if (condition()) return true;
      t.Step(1.0 / fps);
    }
    return condition();
  }

  // The events that the analytics back end received, in order, with their parameters.
  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> events;
    std::ifstream in(t.dataFolder() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
      if (entry.is_object() && entry["provider"] == "firebase") events.push_back(entry);
    }
    return events;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : Events()) names.push_back(e["event"]);
    return names;
  }

 private:
  std::unique_ptr<Nerav::LocalServices> services_;

 protected:
  tests::TestEngine t;

 private:
  engine::Ref<engine::GameObject> sdk_;
};

}  // namespace around_tests
