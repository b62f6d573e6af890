#include "common/image_io.h"

#include <cstring>

#include "common/art_error.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace art {

Image LoadPng(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) throw ArtError(file.string(), std::string("cannot read PNG: ") + stbi_failure_reason());
  Image img(w, h);
  std::memcpy(img.rgba.data(), data, img.rgba.size());
  stbi_image_free(data);
  return img;
}

void SavePng(const std::filesystem::path& file, const Image& img) {
  std::filesystem::create_directories(file.parent_path());
  stbi_write_png_compression_level = 9;
  if (!stbi_write_png(file.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4))
    throw ArtError(file.string(), "cannot write PNG");
}

}  // namespace art
