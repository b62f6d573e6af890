// Bleeding: gives each clear texel beside a visible one the colour of its visible neighbours (it stays
// clear), so that filtering across a sprite's edge blends towards the sprite's colour rather than towards
// black. Pictures read at run time are bled as they load; the asset tools bleed the atlases when they write
// them, with this same code, so both give the same texels.
#pragma once

#include <cstdint>

namespace engine {

// In place over RGBA rows of `width` texels: a clear neighbour weighs nothing, so the colours changed here
// never feed the ones that follow.
void BleedIntoClearTexels(uint8_t* rgba, int width, int height);

}  // namespace engine
