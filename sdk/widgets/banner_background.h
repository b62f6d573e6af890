// BannerBackground: the strip behind the banner ad. Before its first frame it takes the banner's height in
// canvas units and hides; the ads facade shows it with the banner and hides it with the banners.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace Nerav {

class BannerBackground : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvas;  // the canvas it lies on, whose scale turns pixels into its units
  int bannerHeightInDp = 0;
  float bannerMinHeightInLocal = 0;

  // Changes only the strip's height, keeping its width.
  void SetHeight(float height);
  float height() const { return height_; }

  void Start() override;
  void Describe(engine::Fields& f) override;

 private:
  float height_ = 0;
};

}  // namespace Nerav
