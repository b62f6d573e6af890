// NeravVeskPlugin: the bridge to the maker's native plugin that answers the height of an adaptive banner.
#pragma once

namespace Nerav {

class NeravVeskPlugin {
 public:
  // The plugin's height in dp for the width (the screen's width when below 1), kept between 50 and 15 % of
  // the screen's height.
  static float GetAdmobAdaptiveBannerHeight(int widthInDp);
};

}  // namespace Nerav
