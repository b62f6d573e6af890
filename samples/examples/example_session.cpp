/*
 * Sets up one example inside a running engine and undoes its global effects when destroyed. The
 * order in the constructor matters: types, asset overlay and loaders must be in place before the
 * scene that needs them is loaded. The example is held by reference and must outlive the session,
 * as entries of the catalog do.
 */
#include "samples/examples/example_session.h"

#include "engine/assets/types.h"
#include "engine/engine.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "framework/logging/logg.h"
#include "framework/register_rest_types.h"
#include "framework/register_types.h"
#include "framework/register_ui_types.h"
#include "game/register_game_types.h"
#include "samples/examples/example_panel.h"
#include "samples/examples/register_example_types.h"
#include "samples/level_design/register_level_design_types.h"

void RegisterExampleTypes() {
  engine::RegisterRenderTypes();
  engine::RegisterUiTypes();
  RegisterFrameworkTypes();
  RegisterFrameworkRestTypes();
  RegisterFrameworkUiTypes();
  RegisterGameTypes();
  RegisterLevelDesignTypes();
  RegisterSampleExampleTypes();
}

ExampleSession::ExampleSession(engine::Engine& engine, const Example& example) : example_(example) {
  RegisterExampleTypes();
  engine.assets().SetOverlay(engine.assets().root() / "Samples");
  engine::RegisterRenderLoaders(engine.assets());
  // The flag is shared by the whole program, so its old value is kept for the destructor to put
  // back.
  logWasEnabled_ = Zorv::Logg::isLogEnabled;
  Zorv::Logg::isLogEnabled = true;  // the examples are there to be watched
  panel_ = ExamplePanel::Build(example, tail_);
  loaded_ = engine.scenes().LoadScene(example.name);
}

ExampleSession::~ExampleSession() {
  Zorv::Logg::isLogEnabled = logWasEnabled_;
  // The panel belongs to the engine's world and can outlive the session, while tail_ dies with it.
  // With the pointer cleared, LateUpdate returns early.
  if (panel_) panel_->tail = nullptr;
}
