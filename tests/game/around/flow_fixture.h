// (Header only: the test executable takes only *_test.cpp files.)
// The whole game on the local services once the SDK has started: the game scene at a phone's size under a
// manual clock, and taps on screen points, on the HUD's and popups' buttons as well as on the board.
#pragma once

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/view/gameplay_ui.h"
#include "tests/game/game_fixture.h"

namespace around_tests {

class GameFlow {
 public:
  explicit GameFlow(int level = 1, const std::string& servicesJson = "")
      : run({.level = level, .servicesJson = servicesJson}), data_(run.t.dataFolder()) {
    run.Run(3);         // the SDK starts and loads its first advertisements
    run.CloseOffers();  // those of the first start: each test opens what it looks at
    run.game()->ReplayGame();
    run.Run(0.5);
  }

  engine::Ref<GameplayUI> Hud() { return Main::UI()->GetScreen<GameplayUI>(); }
  template <class T>
  engine::Ref<T> Popup() {
    return run.Popup<T>();
  }
  template <class T>
  bool IsOpen() {
    return run.IsOpen<T>();
  }

  // A finger on the middle of a button of the canvas, then time for the popup's transition.
  void Tap(const engine::Ref<engine::Button>& button, double settle = 0.6) { run.TapButton(button, settle); }
  // The first button under the popup (or screen) whose object has this name.
  engine::Ref<engine::Button> ButtonNamed(engine::Component& root, const std::string& name) {
    return Find(root.transform(), name);
  }
  static engine::Ref<engine::Button> Find(engine::Transform& at, const std::string& name) {
    if (at.gameObject().name() == name)
      if (auto button = at.gameObject().GetComponent<engine::Button>()) return button;
    for (size_t i = 0; i < at.childCount(); ++i)
      if (auto found = Find(*at.GetChild(i), name)) return found;
    return nullptr;
  }

  Nerav::LocalMediation& Ads() { return run.services().localMediation(); }
  Nerav::LocalBilling& Store() { return run.services().localBilling(); }

  // The analytics events that reached the analytics back end, in order.
  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> events;
    std::ifstream in(data_ / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
      if (entry.is_object() && entry["provider"] == "firebase") events.push_back(entry);
    }
    return events;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : Events()) names.push_back(e["event"]);
    return names;
  }
  // The last event of this name, or null.
  nlohmann::json Last(const std::string& name) const {
    nlohmann::json found;
    for (const auto& e : Events())
      if (e["event"] == name) found = e;
    return found;
  }
  // Names of the game's own events from the first event of this name on.
  std::vector<std::string> From(const std::string& first) const {
    std::vector<std::string> names = Names(), out;
    bool on = false;
    for (const auto& n : names) {
      on = on || n == first;
      if (on && !n.starts_with("ad_") && n != "app_sesion_start") out.push_back(n);
    }
    return out;
  }

  tests::GameRun run;

 private:
  std::filesystem::path data_;
};

}  // namespace around_tests
