/*
 * Reads the JSON sprite list into a flat vector of jobs, one per plain entry or variant.
 * Placeholders in the output names are filled while an entry is read, and the finished jobs are
 * then checked together. JSON errors and broken rules both leave as ArtError naming the list.
 */
#include "stage/manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "common/art_error.h"

namespace art {
namespace {

// With name = Blue, "UI/Button/{name}" becomes "UI/Button/Blue". A placeholder with no matching
// variable stays in the path as text.
std::string FillPath(std::string path, const Variables& vars) {
  for (const auto& [name, value] : vars) {
    const std::string key = "{" + name + "}";
    for (std::size_t at; (at = path.find(key)) != std::string::npos;) path.replace(at, key.size(), value);
  }
  return path;
}

SpriteJob ReadEntry(const nlohmann::json& e, const Variables& vars) {
  SpriteJob job;
  job.svg = e.at("svg").get<std::string>();
  job.vars = vars;
  // emplace keeps a key that is already there, so the variant's values, copied in first, win over
  // the entry's shared ones.
  if (e.contains("vars"))
    for (const auto& [k, v] : e["vars"].items()) job.vars.emplace(k, v.get<std::string>());
  if (e.contains("path")) job.path = FillPath(e["path"].get<std::string>(), job.vars);
  if (e.contains("file")) job.file = FillPath(e["file"].get<std::string>(), job.vars);
  job.ppu = e.value("ppu", 1.0);
  // The text "origin" has to be tested first, since reading a string as an array would throw.
  if (e.contains("pivot") && e["pivot"] == "origin")
    job.pivot_at_origin = true;
  else if (e.contains("pivot"))
    job.pivot = e["pivot"].get<std::array<double, 2>>();
  if (e.contains("border")) job.border = e["border"].get<std::array<int, 4>>();
  return job;
}

}  // namespace

std::vector<SpriteJob> ReadManifest(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ArtError(file.string(), "cannot read the sprite list");
  std::vector<SpriteJob> jobs;
  try {
    nlohmann::json root = nlohmann::json::parse(in);
    for (const nlohmann::json& e : root.at("sprites")) {
      if (!e.contains("variants")) {
        jobs.push_back(ReadEntry(e, {}));
        continue;
      }
      for (const nlohmann::json& v : e["variants"]) jobs.push_back(ReadEntry(e, v.get<Variables>()));
    }
  } catch (const nlohmann::json::exception& e) {
    throw ArtError(file.string(), std::string("bad sprite list: ") + e.what());
  }
  // Paths and files share one set because Rasterise builds its work file names from either; equal
  // names would make two jobs write the same files.
  std::set<std::string> seen;
  for (const SpriteJob& job : jobs) {
    const std::string& name = job.path.empty() ? job.file : job.path;
    if (name.empty()) throw ArtError(file.string(), job.svg + R"( has neither "path" nor "file")");
    if (!seen.insert(name).second) throw ArtError(file.string(), "sprite " + name + " is listed twice");
    if (job.ppu <= 0) throw ArtError(file.string(), "sprite " + name + " needs a ppu above 0");
  }
  return jobs;
}

}  // namespace art
