// Registers the UI layer's component types with the type registry.
#pragma once

namespace engine {
void RegisterUiTypes();
}
