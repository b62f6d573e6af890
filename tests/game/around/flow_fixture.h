// (Header only: the test executable takes only *_test.cpp files.)
// The whole game on the local services: the game scene at a phone's size under a manual clock, the SDK's
// object, the board's services on the real popups, and taps on screen points, on the HUD's and popups'
// buttons as well as on the board.
#pragma once

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/register_ui_types.h"
#include "framework/registry/main.h"
#include "framework/ui/ui_manager.h"
#include "game/startup/register_around_types.h"
#include "game/view/gameplay_ui.h"
#include "sdk/local/local_services.h"
#include "sdk/register_sdk_types.h"
#include "tests/game/game_fixture.h"

namespace around_tests {

class GameFlow {
 public:
  explicit GameFlow(int level = 1, const std::string& servicesJson = "")
      : run(Options(level)), data_(run.t.dataFolder()) {
    if (!servicesJson.empty()) std::ofstream(data_ / "services.json") << servicesJson;
    services_ = std::make_unique<Nerav::LocalServices>(run.t.world(), data_);
    sdk_ = engine::Instantiate(*run.t.assets().LoadTemplate("Templates/NeravSDK"));
    run.services().gameUi = true;
    run.Run(3);  // the SDK starts and loads its first advertisements
    run.game()->ReplayGame();
    run.Run(0.5);
  }

  static tests::GameOptions Options(int level) {
    Nerav::RegisterSdkTypes();
    RegisterFrameworkUiTypes();
    RegisterAroundTypes();
    tests::GameOptions options;
    options.level = level;
    return options;
  }

  engine::Ref<GameplayUI> Hud() { return Main::UI()->GetScreen<GameplayUI>(); }
  template <class T>
  engine::Ref<T> Popup() {
    return Main::UI()->GetPopup<T>();
  }
  template <class T>
  bool IsOpen() {
    auto popup = Popup<T>();
    return popup && popup->IsShowing() && popup->gameObject().activeInHierarchy();
  }

  // A finger on the middle of a button of the canvas, then time for the popup's transition.
  void Tap(const engine::Ref<engine::Button>& button, double settle = 0.6) {
    ASSERT_TRUE(button) << "no such button";
    auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
    ASSERT_TRUE(rect);
    const glm::vec3 centre = rect->TransformPoint(glm::vec3(rect->rect().center(), 0));
    run.TapScreen(engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre));
    run.Run(settle);
  }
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

  Nerav::LocalMediation& Ads() { return services_->localMediation(); }
  Nerav::LocalBilling& Store() { return services_->localBilling(); }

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
  std::unique_ptr<Nerav::LocalServices> services_;
  engine::Ref<engine::GameObject> sdk_;
};

}  // namespace around_tests
