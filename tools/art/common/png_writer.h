#pragma once
// A PNG encoder over zlib: per row it keeps whichever of the five PNG filters gives
// the smallest sum of absolute bytes, then deflates at level 9. The atlases come out
// about a third smaller than with stb_image_write, and the bytes depend only on the
// pixels.
#include <cstdint>
#include <vector>

#include "common/image.h"

namespace art {

std::vector<std::uint8_t> EncodePng(const Image& img);  // throws ArtError if zlib fails

}  // namespace art
