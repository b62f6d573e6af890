/*
 * Registers Transform itself, then calls the audio, physics, render and UI modules in turn to
 * register their own types with the same registry.
 */
#include "engine/register_types.h"

#include "engine/assets/types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/transform.h"
#include "engine/ui/register_ui_types.h"

namespace engine {

void RegisterEngineTypes() {
  Types::Register<Transform>("Transform");
  RegisterAudioTypes();
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  RegisterUiTypes();
}

}  // namespace engine
