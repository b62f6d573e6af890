/*
 * Encodes images as PNG files and stores a sprite as a pair: the picture, and a small JSON text
 * with its pixels per unit and pivot. The picture goes first because write_png creates the folder
 * in which the JSON stream then opens.
 */
#include "tools/art/models/src/png_out.h"

#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace models {

TrimBox trim_box(const Image& image) {
  // Starts inside out, so an image with no visible pixel keeps right <= left and has area 0.
  TrimBox box{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; y++)
    for (int x = 0; x < image.width; x++)
      if (image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3] > 0) {
        box.left = std::min(box.left, x), box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1), box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

void write_png(const std::string& file, const Image& image) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
    throw std::runtime_error(file + ": cannot write the PNG file");
}

namespace {

std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", double(v));
  // Strips zeros, then a bare point: 2.50 becomes 2.5, and 100.00 becomes 100 because the point
  // stops the stripping.
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

void write_sprite(const std::string& root, const Sprite& sprite) {
  std::string base = root + "/" + sprite.path;
  write_png(base + ".png", sprite.image);
  std::ofstream json(base + ".json");
  json << "{\"ppu\": " << number(sprite.ppu) << ", \"pivot\": [" << number(sprite.pivot_x) << ", "
       << number(sprite.pivot_y) << "]}\n";
  if (!json) throw std::runtime_error(base + ".json: cannot write the sprite settings");
}

}  // namespace models
