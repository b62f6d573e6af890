/*
 * Turns one job into a staged PNG and its sidecar, or into a plain PNG in the repo. The composed
 * SVG is written to the work folder, rendered by an external command at double size, loaded back
 * and halved. Work files are named after the job, which lets parallel calls run side by side as
 * long as the names differ.
 */
#include "stage/rasterise.h"

#include <cstdlib>
#include <fstream>
#include <regex>

#include "common/art_error.h"
#include "common/image_io.h"
#include "common/sidecar.h"

namespace art {
namespace {

std::string Quote(const std::filesystem::path& p) {
  std::string quoted(1, '\'');
  quoted.append(p.string()).push_back('\'');
  return quoted;
}

}  // namespace

// Scale is width divided by the viewBox width. For width 1600 and viewBox "-10 -16 20 7.25" it is
// 80, so the origin lands at (800, 1280). The same scale serves both axes, and the height is not
// read.
std::array<double, 2> OriginPixel(const std::string& svg, const std::string& source_name) {
  static const std::regex root(R"re(<svg\b[^>]*>)re");
  static const std::regex width(R"re(\swidth="([0-9.]+)")re");
  static const std::string number = R"re(\s*([-0-9.eE]+))re";
  static const std::regex view_box("viewBox=\"" + number + "[ ,]" + number + "[ ,]" + number + "[ ,]" +
                                   number);
  std::smatch tag, w, vb;
  if (!std::regex_search(svg, tag, root)) throw ArtError(source_name, "no <svg> element");
  // Searching only the root tag keeps a child's width from matching; the leading \s in the pattern
  // does the same for stroke-width.
  const std::string head = tag.str();
  if (!std::regex_search(head, w, width) || !std::regex_search(head, vb, view_box))
    throw ArtError(source_name, "a pivot at the origin needs width and viewBox on <svg>");
  double scale = std::stod(w[1]) / std::stod(vb[3]);
  return {-std::stod(vb[1]) * scale, -std::stod(vb[2]) * scale};
}

void Rasterise(const SpriteJob& job, const StageFolders& folders) {
  const std::string name = job.path.empty() ? job.file : job.path;
  const std::filesystem::path svg_file = folders.work / "svg" / (name + ".svg");
  const std::filesystem::path big_file = folders.work / "2x" / (name + ".png");
  std::filesystem::create_directories(svg_file.parent_path());
  std::filesystem::create_directories(big_file.parent_path());
  const std::string svg = ComposeSvg(folders.svg_root, job.svg, job.vars);
  {
    // The inner scope closes the stream, so the whole text is written out before rsvg-convert
    // opens the file.
    std::ofstream out(svg_file);
    out << svg;
    if (!out) throw ArtError(svg_file.string(), "cannot write the composed SVG");
  }
  const std::string command = "rsvg-convert --zoom=2 --format=png --output=" + Quote(big_file) + " " +
                              Quote(svg_file) + " 2> " + Quote(big_file.string() + ".log");
  if (std::system(command.c_str()) != 0)
    throw ArtError(job.svg, "rsvg-convert failed for " + name + ", see " + big_file.string() + ".log");

  Image small = Halve(LoadPng(big_file));
  // A "file" job gets no sidecar, so its ppu, pivot and border have no effect.
  if (!job.file.empty()) {
    SavePng(folders.repo_root / job.file, small);
    return;
  }
  SavePng(folders.staging / (job.path + ".png"), small);
  SpriteMeta meta;
  meta.ppu = job.ppu;
  meta.pivot = job.pivot.value_or(std::array<double, 2>{small.width / 2.0, small.height / 2.0});
  // This takes the composed text, so a width or viewBox set by a variable is already filled in.
  if (job.pivot_at_origin) meta.pivot = OriginPixel(svg, job.svg);
  meta.border = job.border;
  WriteSidecar(folders.staging / (job.path + ".json"), meta);
}

}  // namespace art
