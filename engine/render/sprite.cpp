/*
 * Converts a sprite's pixel coordinates, counted down from the rect's top-left, into fractions of
 * its rect or texture.
 */
#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<const Texture> texture, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, texture->width(), texture->height()};
  sprite->pivot = {float(texture->width()) * 0.5f, float(texture->height()) * 0.5f};
  sprite->pixelsPerUnit = pixelsPerUnit;
  // Moved last, since the lines above still read the texture's size.
  sprite->texture = std::move(texture);
  return sprite;
}

glm::vec2 Sprite::normalizedPivot() const {
  if (rect.z <= 0 || rect.w <= 0) return {0.5f, 0.5f};
  // Flips y: 8 pixels down a 32-pixel rect gives 0.75.
  return {pivot.x / rect.z, 1 - pivot.y / rect.w};
}

glm::vec2 Sprite::Uv(glm::vec2 rectPixel) const {
  if (!texture) return {0, 0};
  return {(rect.x + rectPixel.x) / float(texture->width()),
          (rect.y + rectPixel.y) / float(texture->height())};
}

}  // namespace engine
