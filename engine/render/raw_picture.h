// Raw pictures: RGBA rows (8 bits a channel, straight alpha, y down) compressed as one zstd frame, the form
// the asset tools write the atlases in. They decode in a few milliseconds where a PNG of the same pixels
// takes a hundred, and come bled already.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// Hands each row of the picture in `file`, `size` texels, to `row` in order (row number, its RGBA bytes).
// Throws DataError naming the file when it is missing, not a zstd frame, or holds other than size's bytes.
void ReadRawPicture(const std::filesystem::path& file, glm::ivec2 size,
                    const std::function<void(int row, const uint8_t* rgba)>& row);

// The picture's bytes as one zstd frame at the given level (the tools use a high one: it costs only them).
std::vector<uint8_t> CompressRawPicture(const uint8_t* rgba, glm::ivec2 size, int level);

}  // namespace engine
