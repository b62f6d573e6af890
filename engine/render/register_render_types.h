// Registers the render layer's component types with the type registry and, when assets are open, the
// loaders of its resources (Sprite, Texture, Font).
#pragma once

namespace engine {

class Assets;
void RegisterRenderTypes();
void RegisterRenderLoaders(Assets& assets);

}  // namespace engine
