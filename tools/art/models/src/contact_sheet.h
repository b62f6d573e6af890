// Contact sheets: every sprite trimmed and laid out on the lot colour, once at full size and once as a phone
// shows it.
#pragma once

#include <string>
#include <vector>

#include "tools/art/models/src/png_out.h"

namespace models {

struct SheetEntry {
  Sprite sprite;
  TrimBox box;
};

// Screen pixels per world unit on a 1080-pixel-wide phone.
constexpr float kPhonePixelsPerUnit = 86.f;

// Writes <stem>.png and <stem>_phone.png.
void write_contact_sheets(const std::string& stem, std::vector<SheetEntry> entries);

// Area-averaged scaling with alpha weighting, for the phone-size sheet.
Image scale_image(const Image& source, float factor);

// Draws src over dst with its top-left corner at (x, y).
void blend_over(Image& dst, const Image& src, int x, int y);

}  // namespace models
