// Registers the render layer's component types with the type registry and, when assets are open, the
// loaders of its resources (Sprite, Texture, Font).
#pragma once

namespace engine {

class Assets;
void RegisterRenderTypes();
void RegisterRenderLoaders(Assets& assets);
// Starts reading the atlases of assets whose loaders are registered, on threads, so that they decode while
// the screen is set up; the first sprite asked for waits for them. Without it they are read then.
void StartReadingAtlases(Assets& assets);

}  // namespace engine
