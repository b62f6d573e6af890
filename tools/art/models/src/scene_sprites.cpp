#include "tools/art/models/src/sprite.h"
namespace models { void add_scene_jobs(std::vector<SpriteJob>&) {} }
