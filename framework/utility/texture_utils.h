// TextureUtils: splitting a picture into its four quarters.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Zorv::Utils {

class TextureUtils : public engine::Component {
 public:
  // Four new textures of (width / 2) x (height / 2), copied from the quarters at (0, 0), (w/2, 0), (0, h/2)
  // and (w/2, h/2), counted from the bottom-left corner; each is applied before it is added.
  static std::vector<std::shared_ptr<engine::Texture>> SplitTexture(const engine::Texture& source);
};

}  // namespace Zorv::Utils
