// What every run of the game needs before its first scene: the types of every layer and the local stand-ins
// of the outside services.
#pragma once

#include <memory>

namespace engine {
class Engine;
}
namespace Nerav {
class LocalServices;
}

namespace app {

void RegisterAllTypes();
// The local services over the engine's data folder, installed as the current ones.
std::unique_ptr<Nerav::LocalServices> StartServices(engine::Engine& engine);

}  // namespace app
