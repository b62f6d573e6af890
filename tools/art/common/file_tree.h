#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace art {

// Every file under root with the given extension, as paths relative to root
// without the extension ("UI/Button/Blue"), sorted so that output never depends
// on the order in which the file system lists them.
std::vector<std::string> ListTree(const std::filesystem::path& root, const std::string& extension);

}  // namespace art
