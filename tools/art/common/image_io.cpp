/*
 * Decodes PNG files through stb_image and saves images with the project's own encoder, turning
 * failures into errors that name the file.
 */
#include "common/image_io.h"

#include <cstring>
#include <fstream>

#include "common/art_error.h"
#include "common/png_writer.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace art {

Image LoadPng(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels gives RGBA whatever the file holds, so the buffer is exactly w * h * 4
  // bytes, as the copy below expects.
  unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) throw ArtError(file.string(), std::string("cannot read PNG: ") + stbi_failure_reason());
  Image img(w, h);
  std::memcpy(img.rgba.data(), data, img.rgba.size());
  stbi_image_free(data);
  return img;
}

void SavePng(const std::filesystem::path& file, const Image& img) {
  std::filesystem::create_directories(file.parent_path());
  const std::vector<std::uint8_t> bytes = EncodePng(img);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open is caught here too, as it leaves the stream in a failed state.
  if (!out) throw ArtError(file.string(), "cannot write PNG");
}

}  // namespace art
