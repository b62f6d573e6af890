/*
 * Trims sprites to their boxes, packs them in rows on a plain background and writes the result
 * twice, at rendered size and at phone size. Entries are sorted by path first, because the layout
 * finds a group by comparing neighbouring folders. The group names and both image lists are filled
 * together, so one index means the same sprite in each. Blending and scaling work on straight, not
 * premultiplied, alpha.
 */
#include "tools/art/models/src/contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace models {
namespace {

constexpr int kSheetWidth = 3600, kGap = 10;
const Vec3 kLot = rgb(0xEDF0F7);

// The box's right and bottom edges are exclusive, and it must lie inside the source and not be
// empty.
Image crop(const Image& source, const TrimBox& box) {
  Image out{box.right - box.left, box.bottom - box.top, {}};
  out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
  for (int y = 0; y < out.height; y++)
    std::copy_n(&source.rgba[(size_t(y + box.top) * size_t(source.width) + size_t(box.left)) * 4],
                size_t(out.width) * 4, &out.rgba[size_t(y) * size_t(out.width) * 4]);
  return out;
}

// "Cars/0/Size1/3" gives "Cars/0/Size1"; a path without a slash is its own group.
std::string group_of(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Borrows the image, so the list it points into must stay alive and unchanged until the sheet is
// drawn.
struct Placed {
  const Image* image;
  int x, y;
};

// Rows of sprites; a group of frames or directions starts a new row unless it fits on the current one.
Image lay_out(const std::vector<std::string>& groups, const std::vector<Image>& images) {
  std::vector<Placed> placed;
  int x = kGap, y = kGap, row_height = 0;
  for (size_t i = 0; i < images.size(); i++) {
    bool group_start = i == 0 || groups[i] != groups[i - 1];
    int group_width = 0;
    for (size_t j = i; group_start && j < images.size() && groups[j] == groups[i]; j++)
      group_width += images[j].width + kGap;
    // The x > kGap test stops a group wider than the sheet from leaving an empty row. Eight images
    // of 440 need 3600 plus the left gap: they start on a fresh row, and the second test wraps the
    // eighth, at x = 3160.
    bool wrap = (group_start && x + group_width > kSheetWidth && x > kGap) ||
                x + images[i].width + kGap > kSheetWidth;
    if (wrap) x = kGap, y += row_height + kGap, row_height = 0;
    placed.push_back({&images[i], x, y});
    x += images[i].width + kGap;
    row_height = std::max(row_height, images[i].height);
  }
  // The height is known only once every sprite has its place, so drawing waits for a second pass.
  Image sheet{kSheetWidth, y + row_height + kGap, {}};
  sheet.rgba.resize(size_t(sheet.width) * size_t(sheet.height) * 4);
  for (size_t i = 0; i < sheet.rgba.size(); i += 4) {
    sheet.rgba[i] = to_byte(kLot.x), sheet.rgba[i + 1] = to_byte(kLot.y);
    sheet.rgba[i + 2] = to_byte(kLot.z), sheet.rgba[i + 3] = 255;
  }
  for (const Placed& p : placed) blend_over(sheet, *p.image, p.x, p.y);
  return sheet;
}

}  // namespace

void blend_over(Image& dst, const Image& src, int x0, int y0) {
  for (int y = 0; y < src.height; y++)
    for (int x = 0; x < src.width; x++) {
      int dx = x + x0, dy = y + y0;
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      const uint8_t* s = &src.rgba[(size_t(y) * size_t(src.width) + size_t(x)) * 4];
      uint8_t* d = &dst.rgba[(size_t(dy) * size_t(dst.width) + size_t(dx)) * 4];
      float a = float(s[3]) / 255, da = float(d[3]) / 255, out_a = a + da * (1 - a);
      // Skips pixels that are clear in both images, which would otherwise divide by zero below.
      // Half-clear over half-clear gives 0.5 + 0.5 * 0.5 = 0.75.
      if (out_a <= 0) continue;
      for (int c = 0; c < 3; c++)
        d[c] = uint8_t(std::lround((float(s[c]) * a + float(d[c]) * da * (1 - a)) / out_a));
      d[3] = to_byte(out_a);
    }
}

Image scale_image(const Image& source, float factor) {
  Image out{std::max(1, int(std::lround(float(source.width) * factor))),
            std::max(1, int(std::lround(float(source.height) * factor))),
            {}};
  out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
  // The factor must be above zero.
  float step = 1 / factor;
  for (int y = 0; y < out.height; y++)
    for (int x = 0; x < out.width; x++) {
      // Average every source pixel under this output pixel, weighting colour by alpha.
      int x0 = int(float(x) * step), x1 = std::min(source.width, std::max(x0 + 1, int(float(x + 1) * step)));
      // The x0 + 1 and y0 + 1 floors keep at least one source pixel when enlarging, and the clamp
      // guards the far edge: width 3 at factor 0.5 rounds to 2, and the second pixel reads only
      // column 2.
      int y0 = int(float(y) * step), y1 = std::min(source.height, std::max(y0 + 1, int(float(y + 1) * step)));
      float sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; sy++)
        for (int sx = x0; sx < x1; sx++) {
          const uint8_t* s = &source.rgba[(size_t(sy) * size_t(source.width) + size_t(sx)) * 4];
          for (int c = 0; c < 3; c++) sum[c] += float(s[c]) * float(s[3]);
          sum[3] += float(s[3]);
        }
      uint8_t* d = &out.rgba[(size_t(y) * size_t(out.width) + size_t(x)) * 4];
      // Dividing by the summed alpha keeps clear pixels from tinting the edges; a fully clear
      // block becomes black with zero alpha.
      for (int c = 0; c < 3; c++) d[c] = sum[3] > 0 ? uint8_t(std::lround(sum[c] / sum[3])) : 0;
      d[3] = uint8_t(std::lround(sum[3] / float((x1 - x0) * (y1 - y0))));
    }
  return out;
}

// Takes its own copy of the entries, so sorting leaves the caller's order alone.
void write_contact_sheets(const std::string& stem, std::vector<SheetEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const SheetEntry& a, const SheetEntry& b) { return a.sprite.path < b.sprite.path; });
  std::vector<std::string> groups;
  std::vector<Image> full, phone;
  for (const SheetEntry& e : entries) {
    if (e.box.area() == 0) continue;
    groups.push_back(group_of(e.sprite.path));
    full.push_back(crop(e.sprite.image, e.box));
    // object_scale / ppu is the world size of one sprite pixel, so sprites drawn at different
    // densities come out in true proportion. A board car gives 0.35 / 42 = 1/120.
    phone.push_back(scale_image(full.back(), kPhonePixelsPerUnit * e.sprite.object_scale / e.sprite.ppu));
  }
  write_png(stem + ".png", lay_out(groups, full));
  write_png(stem + "_phone.png", lay_out(groups, phone));
}

}  // namespace models
