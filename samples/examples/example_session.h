// ExampleSession: one example running in an engine: the examples' types and assets, the framework's log
// switched on, the example's scene loaded and its panel over it.
//
//   engine::Engine engine(std::move(platform), seed);
//   ExampleSession session(engine, *FindExample("EventBusExample"));
//   engine.Run();
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "samples/examples/example_catalog.h"
#include "samples/examples/log_tail.h"

namespace engine {
class Engine;
}
class ExamplePanel;

// Makes every type the examples' scenes name known: the engine's, the framework's, the game's and their own.
void RegisterExampleTypes();

class ExampleSession {
 public:
  // The examples' scenes and templates lie in the assets folder's "Samples" folder, over the shared assets.
  ExampleSession(engine::Engine& engine, const Example& example);
  ~ExampleSession();

  const Example& example() const { return example_; }
  const LogTail& log() const { return tail_; }
  engine::Ref<ExamplePanel> panel() const { return panel_; }
  // Whether the example's scene was found and is loading.
  bool loaded() const { return loaded_; }

 private:
  const Example& example_;
  LogTail tail_;
  engine::Ref<ExamplePanel> panel_;
  bool loaded_ = false;
  bool logWasEnabled_ = false;
};
