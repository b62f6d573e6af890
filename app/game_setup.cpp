/*
 * Registers the types of the framework, the SDK and the game, then sets up the asset loaders and
 * local services of an engine that is already built; the caller owns the services returned.
 */
#include "app/game_setup.h"

#include "engine/engine.h"
#include "engine/render/register_render_types.h"
#include "framework/register_rest_types.h"
#include "framework/register_types.h"
#include "framework/register_ui_types.h"
#include "game/register_game_types.h"
#include "game/startup/register_around_types.h"
#include "sdk/local/local_services.h"
#include "sdk/register_sdk_types.h"

namespace app {

void RegisterAllTypes() {
  RegisterFrameworkTypes();
  RegisterFrameworkUiTypes();
  RegisterFrameworkRestTypes();
  Nerav::RegisterSdkTypes();
  RegisterGameTypes();
  RegisterAroundTypes();
}

std::unique_ptr<Nerav::LocalServices> StartServices(engine::Engine& engine) {
  // main has registered these already, to start on the atlases early; RenderShots gets them here.
  engine::RegisterRenderLoaders(engine.assets());
  return std::make_unique<Nerav::LocalServices>(engine.world(), engine.platform().folders.data);
}

}  // namespace app
