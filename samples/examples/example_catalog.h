// The list of examples: each one's scene (assets/Samples/Scenes/<name>.json), what it teaches, its keys
// and the buttons that call the public operations its scene offers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/input.h"

struct ExampleKey {
  engine::Key key;
  std::string does;
};

struct ExampleButton {
  std::string label;
  std::function<void()> press;  // finds the example's component in the running scene
};

struct Example {
  std::string name;
  std::string teaches;
  std::vector<ExampleKey> keys;
  std::vector<ExampleButton> buttons;
};

const std::vector<Example>& Examples();
// The example of that name, or null.
const Example* FindExample(const std::string& name);
// "Space", "1", "W": the key as its cap reads.
std::string KeyCap(engine::Key key);
