#include "stage/rasterise.h"

#include <cstdlib>
#include <fstream>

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

void Rasterise(const SpriteJob& job, const StageFolders& folders) {
  const std::string name = job.path.empty() ? job.file : job.path;
  const std::filesystem::path svg_file = folders.work / "svg" / (name + ".svg");
  const std::filesystem::path big_file = folders.work / "2x" / (name + ".png");
  std::filesystem::create_directories(svg_file.parent_path());
  std::filesystem::create_directories(big_file.parent_path());
  {
    std::ofstream out(svg_file);
    out << ComposeSvg(folders.svg_root, job.svg, job.vars);
    if (!out) throw ArtError(svg_file.string(), "cannot write the composed SVG");
  }
  const std::string command = "rsvg-convert --zoom=2 --format=png --output=" + Quote(big_file) + " " +
                              Quote(svg_file) + " 2> " + Quote(big_file.string() + ".log");
  if (std::system(command.c_str()) != 0)
    throw ArtError(job.svg, "rsvg-convert failed for " + name + ", see " + big_file.string() + ".log");

  Image small = Halve(LoadPng(big_file));
  if (!job.file.empty()) {
    SavePng(folders.repo_root / job.file, small);
    return;
  }
  SavePng(folders.staging / (job.path + ".png"), small);
  SpriteMeta meta;
  meta.ppu = job.ppu;
  meta.pivot = job.pivot.value_or(std::array<double, 2>{small.width / 2.0, small.height / 2.0});
  meta.border = job.border;
  WriteSidecar(folders.staging / (job.path + ".json"), meta);
}

}  // namespace art
