// ExamplePanel: the example's own UI over its scene: its name, what it teaches, its keys, its buttons and
// the latest log lines. It survives scene loads, so the loading example keeps it.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

struct Example;
class LogTail;

class ExamplePanel : public engine::Component {
 public:
  engine::Ref<engine::Text> logText;
  const LogTail* tail = nullptr;

  // Builds the panel for the example on a canvas of its own.
  static engine::Ref<ExamplePanel> Build(const Example& example, const LogTail& tail);
  void LateUpdate() override;
  // A log line as the panel shows it: the framework's size tags are for a console, so they go.
  static std::string PanelLine(std::string line);

 private:
  size_t shownVersion_ = static_cast<size_t>(-1);
};
