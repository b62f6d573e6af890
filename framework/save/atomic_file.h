// Whole-file reads and writes for the stores. A write replaces the file in one step (written beside it,
// synced, then renamed over it), so that a crash leaves either the old content or the new, never a part.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorv {

// Throws std::runtime_error naming the file and the cause.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);
void WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& content);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
std::optional<std::vector<uint8_t>> ReadWholeBinaryFile(const std::filesystem::path& path);

}  // namespace Zorv
