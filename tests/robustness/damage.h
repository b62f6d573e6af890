// Seeded ways of spoiling a file's bytes: cut short, or a few bits flipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace tests {

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string Truncated(const std::string& bytes, double fraction) {
  return bytes.substr(0, static_cast<size_t>(static_cast<double>(bytes.size()) * fraction));
}

// `flips` single-bit flips at places drawn from the seed.
inline std::string BitFlipped(std::string bytes, uint32_t seed, int flips) {
  if (bytes.empty()) return bytes;
  std::mt19937 random(seed);
  for (int i = 0; i < flips; ++i) {
    const size_t at = random() % bytes.size();
    bytes[at] = static_cast<char>(bytes[at] ^ (1u << (random() % 8)));
  }
  return bytes;
}

}  // namespace tests
