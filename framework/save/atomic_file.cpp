/*
 * Both writers funnel into Replace, which works on raw POSIX descriptors because standard streams
 * offer no fsync. Reading goes through a stream instead, and the binary reader copies the text
 * reader's result. Write failures throw with the target's path in the message, while an unreadable
 * file comes back as an empty optional.
 */
#include "framework/save/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Zorv {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& cause) {
  throw std::runtime_error(path.string() + ": " + cause);
}

// write may take fewer bytes than it is given, so the loop advances by what was taken: if 6 of 10
// bytes go out, the next call sends the last 4. An interrupted call has consumed nothing and is
// repeated.
void WriteAll(int fd, const char* data, size_t size, const std::filesystem::path& path) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(path, std::string("cannot write: ") + std::strerror(errno));
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void Replace(const std::filesystem::path& path, const char* data, size_t size) {
  std::filesystem::path temporary = path;
  // Staying in the target's folder keeps the rename within one file system, where it is a single
  // step.
  temporary += ".partial";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail(path, std::string("cannot create: ") + std::strerror(errno));
  try {
    WriteAll(fd, data, size, path);
    // Must come before the rename, or a crash could leave the new name pointing at data that never
    // reached the disk.
    if (::fsync(fd) != 0) Fail(path, std::string("cannot sync: ") + std::strerror(errno));
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  ::close(fd);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    // Copied before unlink, which may overwrite errno.
    const std::string cause = std::strerror(errno);
    ::unlink(temporary.c_str());
    Fail(path, "cannot replace: " + cause);
  }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  Replace(path, content.data(), content.size());
}

void WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& content) {
  Replace(path, reinterpret_cast<const char*>(content.data()), content.size());
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;  // a folder opens, then fails
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
}

std::optional<std::vector<uint8_t>> ReadWholeBinaryFile(const std::filesystem::path& path) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

}  // namespace Zorv
