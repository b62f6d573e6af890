// Ray marches one model through one camera into an image per palette colour.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/art/models/src/camera.h"
#include "tools/art/models/src/model.h"

namespace models {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, rows from the top
};

struct Look {
  Vec3 light = normalize({0, 0.12f, 1});
  float outline = 0.022f;               // rays that pass this close to the model draw the silhouette line
  bool baked_shadow = false;            // the soft ground shadow of cars and buildings
  Vec3 outline_colour = rgb(0x27305A);  // for fixed-colour models; palette models darken their own colour
};

// One image per palette colour; an empty palette renders one image of fixed colours with an ink outline.
std::vector<Image> render(const Model& model, const Camera& camera, const std::vector<Vec3>& palette,
                          const Look& look);

}  // namespace models
