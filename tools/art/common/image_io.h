#pragma once
// PNG reading and writing. Writing is byte-for-byte repeatable: no time stamps.
#include <filesystem>

#include "common/image.h"

namespace art {

Image LoadPng(const std::filesystem::path& file);                   // throws ArtError
void SavePng(const std::filesystem::path& file, const Image& img);  // throws ArtError

}  // namespace art
