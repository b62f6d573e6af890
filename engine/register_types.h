// Registers the engine's own component types with the type registry, so data files can name them.
#pragma once

namespace engine {
void RegisterEngineTypes();
}
