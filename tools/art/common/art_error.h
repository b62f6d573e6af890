#pragma once
// One error type for the art tools: the message always names the file and the cause,
// and main() prints it and exits non-zero instead of crashing.
#include <stdexcept>
#include <string>

namespace art {

struct ArtError : std::runtime_error {
  ArtError(const std::string& file, const std::string& cause) : std::runtime_error(file + ": " + cause) {}
};

}  // namespace art
