/*
 * Converts sprite metadata to and from a small JSON file. Reading insists on ppu and pivot and
 * reports malformed input with the file's name; writing rounds ppu and pivot to thousandths and
 * ends with a newline.
 */
#include "common/sidecar.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "common/art_error.h"
#include "common/json_number.h"

namespace art {

SpriteMeta ReadSidecar(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ArtError(file.string(), "missing sidecar");
  nlohmann::json j;
  try {
    in >> j;
    SpriteMeta meta;
    meta.ppu = j.at("ppu").get<double>();
    meta.pivot = j.at("pivot").get<std::array<double, 2>>();
    if (j.contains("border")) meta.border = j["border"].get<std::array<int, 4>>();
    // This passes the handler below untouched, as ArtError is not a JSON exception.
    if (meta.ppu <= 0) throw ArtError(file.string(), "ppu must be above 0");
    return meta;
  } catch (const nlohmann::json::exception& e) {
    throw ArtError(file.string(), std::string("bad sidecar: ") + e.what());
  }
}

void WriteSidecar(const std::filesystem::path& file, const SpriteMeta& meta) {
  nlohmann::json j;
  j["ppu"] = TidyNumber(meta.ppu);
  // A pivot of 12.34567 is written as 12.346.
  j["pivot"] = {TidyNumber(meta.pivot[0]), TidyNumber(meta.pivot[1])};
  // Without a border the key is left out, which reads back as no border.
  if (meta.border) j["border"] = *meta.border;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << j.dump() << "\n";
  if (!out) throw ArtError(file.string(), "cannot write sidecar");
}

}  // namespace art
