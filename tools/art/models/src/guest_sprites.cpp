#include "tools/art/models/src/sprite.h"
namespace models { void add_guest_jobs(std::vector<SpriteJob>&) {} }
