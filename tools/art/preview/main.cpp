// art_preview <staging> <layout.json> <out.png>: lays staged sprites out as the game
// would, world sprites through the camera and UI sprites on the 1080 x 1920 canvas,
// so that the art can be judged as a player will see it before the game draws it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "common/art_error.h"
#include "common/image_io.h"
#include "common/sidecar.h"
#include "preview/draw.h"

namespace {

// The view is centred on x = 0 and on y, in world units. Only the height sets the scale: 1920 / (2
// * 13) is about 73.8 pixels per unit, used for both axes.
struct Camera {
  double y = 0, half_height = 13;
  int width = 1080, height = 1920;
  double PixelsPerUnit() const { return height / (2 * half_height); }
};

struct Sprite {
  art::Image image;
  art::SpriteMeta meta;
};

// Holds the screen being built up. Fill comes first because it overwrites everything, then Draw in
// stacking order; Text only collects, and OverlayText puts all of it on top before Screen is
// saved.
class Preview {
 public:
  Preview(std::filesystem::path staging, Camera camera)
      : staging_(std::move(staging)), camera_(camera), screen_(camera.width, camera.height) {}

  // An item with "world" is placed by its pivot through the camera; any other needs "canvas",
  // which gives the centre in screen pixels and ignores the pivot.
  void Draw(const nlohmann::json& item) {
    const Sprite& s = Load(item.at("sprite").get<std::string>());
    art::DrawOptions o;
    double scale = item.value("scale", 1.0);
    if (item.contains("tint")) o.tint = art::ParseColour(item["tint"].get<std::string>());
    o.mirror = item.value("mirror", false);
    o.border = s.meta.border;
    if (item.contains("world")) {
      // Screen pixels per sprite pixel: a sprite of 100 pixels per unit at 73.8 gives about 0.74
      // before the item's own scale.
      double k = camera_.PixelsPerUnit() / s.meta.ppu * scale;
      auto w = item["world"].get<std::array<double, 2>>();
      double sx = camera_.width / 2.0 + w[0] * camera_.PixelsPerUnit();
      // World y grows upwards and screen y downwards, hence the subtraction. With the default
      // camera, the point (1, 2) lands at about (613.8, 812.3).
      double sy = camera_.height / 2.0 - (w[1] - camera_.y) * camera_.PixelsPerUnit();
      // DrawSprite flips the picture within its own box, so the pivot must flip as well to stay on
      // the world point: 30 in a width of 100 becomes 70.
      double px = o.mirror ? s.image.width - s.meta.pivot[0] : s.meta.pivot[0];
      o.x = sx - px * k;
      o.y = sy - s.meta.pivot[1] * k;
      o.width = s.image.width * k;
      o.height = s.image.height * k;
      // With the borders scaled like the rest, the nine-slice mapping comes down to plain scaling,
      // so a world sprite is not distorted.
      o.corner_scale = k;
    } else {
      auto c = item.at("canvas").get<std::array<double, 2>>();
      // An explicit size replaces the scaled picture size altogether, so "scale" then has no
      // effect.
      auto size = item.value("size", std::array<double, 2>{s.image.width * scale, s.image.height * scale});
      o.x = c[0] - size[0] / 2;
      o.y = c[1] - size[1] / 2;
      o.width = size[0];
      o.height = size[1];
      o.corner_scale = item.value("corner", 1.0);
    }
    art::DrawSprite(screen_, s.image, o);
  }

  void Fill(const std::string& colour) {
    auto c = art::ParseColour(colour);
    for (int i = 0; i < screen_.width * screen_.height; ++i)
      for (int k = 0; k < 4; ++k) screen_.rgba[std::size_t(i) * 4 + k] = std::uint8_t(c[k] * 255);
  }

  // Text goes into an SVG layer in the game's font (white, ink outline 0.085 em,
  // dropped 0.06 em), rendered by rsvg-convert and laid over the sprites at the end.
  void Text(const nlohmann::json& item) {
    // The canvas point is the middle of the line, while SVG places text by its baseline, so the
    // baseline goes 0.35 em lower: 14 pixels at size 40.
    auto c = item.at("canvas").get<std::array<double, 2>>();
    double size = item.value("size", 40.0);
    std::string text = item.at("text").get<std::string>(), fill = item.value("fill", std::string("#FFFFFF"));
    std::string anchor = item.value("anchor", std::string("middle"));
    char buf[1024];
    if (fill != "#FFFFFF") {  // dark text on a page: no outline
      std::snprintf(buf, sizeof buf,
                    "<text x='%.1f' y='%.1f' font-size='%.1f' text-anchor='%s' fill='%s'>%s</text>\n", c[0],
                    c[1] + 0.35 * size, size, anchor.c_str(), fill.c_str(), text.c_str());
      texts_ += buf;
      return;
    }
    // The text is written twice: first the dropped copy in ink, then the filled one above it. A
    // stroke straddles the glyph's edge, so a width of 0.17 em shows 0.085 em outside, and
    // paint-order puts the fill over the inner half.
    std::snprintf(buf, sizeof buf,
                  "<text x='%.1f' y='%.1f' font-size='%.1f' text-anchor='%s' fill='#27305A' stroke='#27305A' "
                  "stroke-width='%.2f' stroke-linejoin='round'>%s</text>"
                  "<text x='%.1f' y='%.1f' font-size='%.1f' text-anchor='%s' fill='%s' stroke='#27305A' "
                  "stroke-width='%.2f' stroke-linejoin='round' paint-order='stroke'>%s</text>\n",
                  c[0], c[1] + 0.35 * size + 0.06 * size, size, anchor.c_str(), 0.17 * size, text.c_str(),
                  c[0], c[1] + 0.35 * size, size, anchor.c_str(), fill.c_str(), 0.17 * size, text.c_str());
    texts_ += buf;
  }

  // A layout without text returns at once and so does not need rsvg-convert installed.
  void OverlayText(const std::filesystem::path& work) {
    if (texts_.empty()) return;
    std::filesystem::create_directories(work);
    const auto svg = work / "text.svg", png = work / "text.png";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // converter reads it.
    std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << camera_.width << "' height='"
                       << camera_.height << "' font-family='Cherry Bomb'>\n"
                       << texts_ << "</svg>\n";
    const std::string command = "rsvg-convert -o '" + png.string() + "' '" + svg.string() + "'";
    if (std::system(command.c_str()) != 0) throw art::ArtError(svg.string(), "rsvg-convert failed");
    // The SVG has the size of the screen, so its picture lies over it at the origin without
    // scaling.
    art::Composite(screen_, art::LoadPng(png), 0, 0);
  }

  const art::Image& Screen() const { return screen_; }

 private:
  // Each sprite is read from disk once. The returned reference stays valid while others load,
  // since inserting into a std::map does not move its elements.
  const Sprite& Load(const std::string& path) {
    auto found = cache_.find(path);
    if (found != cache_.end()) return found->second;
    Sprite s{art::LoadPng(staging_ / (path + ".png")), art::ReadSidecar(staging_ / (path + ".json"))};
    return cache_.emplace(path, std::move(s)).first->second;
  }

  std::filesystem::path staging_;
  Camera camera_;
  art::Image screen_;
  std::map<std::string, Sprite> cache_;
  std::string texts_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: art_preview <staging> <layout.json> <out.png>\n");
    return 2;
  }
  try {
    std::ifstream in(argv[2]);
    if (!in) throw art::ArtError(argv[2], "cannot read the layout");
    nlohmann::json layout = nlohmann::json::parse(in);
    Camera camera;
    camera.y = layout.value("camera_y", 0.0);
    if (layout.contains("screen")) {
      // The game's camera: half height h / w / (16 / 9) x 12, at least 13. UI items
      // keep canvas coordinates, so only world items follow a changed screen.
      auto screen = layout["screen"].get<std::array<int, 2>>();
      camera.width = screen[0];
      camera.height = screen[1];
      // The cast keeps the division from being done in integers. A 1080 x 2400 screen gives 2.222
      // / 1.778 * 12 = 15, while 1080 x 1920 gives 12 and is raised to 13.
      camera.half_height = std::max(13.0, double(screen[1]) / screen[0] / (16.0 / 9.0) * 12);
    }
    // The camera is copied and the screen image sized here, so every camera setting has to be read
    // before this line.
    Preview preview(argv[1], camera);
    preview.Fill(layout.value("background", std::string("#D8DEEC")));
    for (const auto& item : layout.at("items")) {
      // Text ends up above all sprites wherever it stands in the list; sprites cover one another
      // in list order.
      if (item.contains("text")) {
        preview.Text(item);
        continue;
      }
      // The presence of the key is what counts; its value is not read.
      if (item.contains("skip_missing") &&
          !std::filesystem::exists(std::filesystem::path(argv[1]) /
                                   (item["sprite"].get<std::string>() + ".png")))
        continue;
      preview.Draw(item);
    }
    // The intermediate SVG and PNG go beside the output and are left there: out/a.png uses
    // out/work/preview.
    preview.OverlayText(std::filesystem::path(argv[3]).parent_path() / "work" / "preview");
    art::SavePng(argv[3], preview.Screen());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art_preview: %s\n", e.what());
    return 1;
  }
  return 0;
}
