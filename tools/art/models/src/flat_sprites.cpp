#include "tools/art/models/src/sprite.h"
namespace models { void add_flat_jobs(std::vector<SpriteJob>&) {} }
