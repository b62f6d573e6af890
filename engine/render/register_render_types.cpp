/*
 * Gives the render types the names they are looked up by, and exposes Animator::PlayState under
 * the name "Play".
 */
#include "engine/render/register_render_types.h"

#include "engine/assets/assets.h"
#include "engine/assets/types.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

void RegisterRenderTypes() {
  Types::Register<Camera>("Camera");
  Types::Register<SpriteRenderer>("SpriteRenderer");
  Types::Register<Material>("Material");
  Types::Register<TextMesh>("TextMesh");
  Types::Register<Animator>("Animator").Method("Play", &Animator::PlayState);
  // With no assets open only the types are registered; the loaders then need their own
  // RegisterRenderLoaders call.
  if (Assets::HasCurrent()) RegisterRenderLoaders(Assets::Current());
}

}  // namespace engine
