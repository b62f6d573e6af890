/*
 * Builds a canvas in code with a header, a row of buttons and a log area, then keeps the log area
 * up to date from a LogTail. Build lays everything out once, from the example's keys and buttons.
 * After that only LateUpdate does work, and it rewrites the text only when the tail's version has
 * moved. The tail is borrowed, so its owner must clear the pointer before the tail dies.
 */
#include "samples/examples/example_panel.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/render/font.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "samples/examples/example_catalog.h"
#include "samples/examples/log_tail.h"

namespace {

constexpr const char* kFont = "Fonts/CherryBomb-Regular";
const engine::Color kInk = engine::Color::FromHex(0x2B2D42);
const engine::Color kPaper = engine::Color::FromHex(0xF4F1EA);

engine::RectTransform& Rect(engine::GameObject& go) {
  // The cast is not checked at run time, so pass only objects whose transform is a RectTransform,
  // such as those from CreateUiObject.
  return static_cast<engine::RectTransform&>(go.transform());
}

// A UI rectangle anchored to the top (y from the top edge) or the bottom of its parent, full width less
// margins.
engine::GameObject& Band(const char* name, engine::Transform& parent, bool top, float y, float height) {
  engine::GameObject& go = engine::CreateUiObject(name, &parent);
  engine::RectTransform& rect = Rect(go);
  rect.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  rect.SetPivot({0.5f, top ? 1.0f : 0.0f});
  // The anchors span the parent's width, so the delta is relative there: -60 leaves 30 on each
  // side, and a 1080 wide parent gives a band of 1020. Vertically the anchors coincide, so height
  // is the real height.
  rect.SetSizeDelta({-60, height});
  // The y axis points up, so a distance from the top edge is negated: 40 becomes -40 for a top
  // band and stays 40 for a bottom one.
  rect.SetAnchoredPosition({0, top ? -y : y});
  return go;
}

engine::Ref<engine::Text> Label(engine::GameObject& go, std::string text, int size, engine::Color color) {
  auto label = go.AddComponent<engine::Text>();
  label->font = engine::Assets::Current().Load<engine::Font>(kFont);
  label->fontSize = size;
  label->color = color;
  label->SetText(std::move(text));
  return label;
}

std::string KeysText(const Example& example) {
  // The text ends in a newline and each key line begins with one, which leaves a blank line
  // between the description and the first key.
  std::string text = fmt::format("<size=64>{}</size>\n{}\n", example.name, example.teaches);
  for (const ExampleKey& key : example.keys)
    text += fmt::format("\n<color=#D1495B>[{}]</color>  {}", KeyCap(key.key), key.does);
  return text;
}

void AddButtons(const Example& example, engine::Transform& parent) {
  constexpr float kWidth = 190, kHeight = 110, kGap = 16;
  for (size_t i = 0; i < example.buttons.size(); ++i) {
    const ExampleButton& spec = example.buttons[i];
    engine::GameObject& go = engine::CreateUiObject(spec.label, &parent);
    engine::RectTransform& rect = Rect(go);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({kWidth, kHeight});
    // Buttons run left to right in steps of 206 (190 plus the gap of 16). Five of them, the
    // longest row in the catalog, end at 4 * 206 + 190 = 1014, just inside the 1020 wide band; a
    // sixth would run past it.
    rect.SetAnchoredPosition({static_cast<float>(i) * (kWidth + kGap), 0});
    go.AddComponent<engine::Image>()->color = kInk;  // dark, to read over any screen behind
    go.AddComponent<engine::Button>()->onClick.Add(engine::Delegate<void()>(spec.press));
    auto label =
        Label(engine::CreateUiObject("Label", &go.transform()), spec.label, 34, engine::Color::White());
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Anchors on opposite corners with a zero size delta stretch the label over the whole button,
    // so the centred text follows the button's size.
    Rect(label->gameObject()).SetAnchors({0, 0}, {1, 1});
    Rect(label->gameObject()).SetSizeDelta({0, 0});
  }
}

}  // namespace

std::string ExamplePanel::PanelLine(std::string line) {
  // The search resumes at the same position, because the erase has moved the rest of the line
  // there. "<size=12>Hi</size>" becomes "Hi</size>" here and "Hi" after the second loop. A tag
  // with no closing bracket ends the loop and stays in the text.
  for (size_t at = line.find("<size="); at != std::string::npos; at = line.find("<size=", at)) {
    const size_t end = line.find('>', at);
    if (end == std::string::npos) break;
    line.erase(at, end - at + 1);
  }
  for (size_t at = line.find("</size>"); at != std::string::npos; at = line.find("</size>", at))
    line.erase(at, 7);
  return line;
}

engine::Ref<ExamplePanel> ExamplePanel::Build(const Example& example, const LogTail& tail) {
  engine::GameObject& root = engine::CreateUiObject("ExamplePanel");
  root.AddComponent<engine::Canvas>()->sortingOrder = 100;
  root.AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
  // The session loads the example's scene after building the panel, so the root has to outlast
  // that load too.
  engine::DontDestroyOnLoad(root);

  // The header grows with the keys; the buttons sit just below it.
  const float headerHeight = 230 + 58 * static_cast<float>(example.keys.size());
  engine::GameObject& header = Band("Keys", root.transform(), true, 40, headerHeight);
  header.AddComponent<engine::Image>()->color = kPaper;
  Label(Band("KeysText", header.transform(), true, 24, headerHeight - 40), KeysText(example), 40, kInk);
  // With three keys the header is 230 + 3 * 58 = 404 high and ends 444 below the top edge. The
  // buttons start at 404 + 70 = 474, a gap of 30.
  AddButtons(example, Band("Buttons", root.transform(), true, headerHeight + 70, 110).transform());

  engine::GameObject& log = Band("Log", root.transform(), false, 40, 520);
  log.AddComponent<engine::Image>()->color = engine::Color{0.1f, 0.11f, 0.16f, 0.88f};
  auto panel = root.AddComponent<ExamplePanel>();
  panel->logText = Label(Band("LogText", log.transform(), true, 20, 480), "", 30, kPaper);
  // Text is held to the bottom edge, so the newest line keeps its place there while older ones
  // rise.
  panel->logText->alignment = engine::TextAnchor::LowerLeft;
  panel->tail = &tail;
  return panel;
}

void ExamplePanel::LateUpdate() {
  // The shown version starts at the largest size_t, which differs from a new tail's 0, so the
  // first call always draws. A null tail means that the session has ended.
  if (!tail || !logText || tail->version() == shownVersion_) return;
  shownVersion_ = tail->version();
  std::string text;
  // The text is rebuilt whole, since the tail also drops its oldest lines.
  for (const std::string& line : tail->lines()) text += (text.empty() ? "" : "\n") + PanelLine(line);
  logText->SetText(std::move(text));
}
