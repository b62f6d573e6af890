/*
 * Walks a folder recursively and turns the matching files into sorted names without extension,
 * failing if the root is missing or not a folder.
 */
#include "common/file_tree.h"

#include <algorithm>

#include "common/art_error.h"

namespace art {

std::vector<std::string> ListTree(const std::filesystem::path& root, const std::string& extension) {
  if (!std::filesystem::is_directory(root)) throw ArtError(root.string(), "not a folder");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // The extension is compared with its dot and by case, so ".png" matches while "png" does not.
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    std::filesystem::path rel = std::filesystem::relative(entry.path(), root);
    rel.replace_extension();
    // The generic form uses forward slashes on every platform.
    names.push_back(rel.generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace art
