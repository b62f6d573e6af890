/*
 * Stores records as CBOR and texts as they are under one data folder. Operations on a single file
 * resolve their name through GetPath, which also creates the data folder, while the listing only
 * looks. The record calls and deletion turn exceptions into log lines, and LoadRecord's false
 * tells the Load template to discard what was read.
 */
#include "framework/save/file_system.h"

#include <fmt/chrono.h>

#include <ctime>
#include <stdexcept>

#include "framework/logging/logg.h"
#include "framework/save/atomic_file.h"

namespace Zorv {
namespace {

std::string LocalNow() { return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr))); }

}  // namespace

std::filesystem::path PathFile::GetPath(const std::filesystem::path& dataFolder, std::string_view fileName) {
  // Only the data folder itself is created, so a name such as "slots/a.dat" needs "slots" to exist
  // before a write. An existing folder is left as it is, and one that cannot be created throws.
  std::filesystem::create_directories(dataFolder);
  return fileName.empty() ? dataFolder : dataFolder / std::string(fileName);
}

void FileSystem::SaveRecord(std::string_view fileName, const json_text::Description& record) const {
  const std::string name(fileName);
  try {
    // Resolved inside the try because creating the folder can throw.
    const std::filesystem::path path = GetPath(fileName);
    Logg::Log("Path File" + path.string());
    // The record is encoded in full before the writer is entered, so a failing encode leaves the
    // old file untouched.
    WriteFileAtomically(path, json_text::WriteCbor(record));
    Logg::Log("[Save File Success]: " + name + " " + LocalNow() + "\n" + path.string());
  } catch (const std::exception& e) {
    Logg::LogError("[Save File Exception]: " + name + " " + e.what());
  }
}

bool FileSystem::LoadRecord(std::string_view fileName, const json_text::Description& record) const {
  const std::string name(fileName);
  try {
    const std::filesystem::path path = GetPath(fileName);
    if (!std::filesystem::exists(path)) {
      Logg::LogError("[Load File Error]: " + name + " NOT found");
      return false;
    }
    std::optional<std::vector<uint8_t>> bytes = ReadWholeBinaryFile(path);
    // Lands in the catch below, so the caller sees a log line and false.
    if (!bytes) throw std::runtime_error(path.string() + ": cannot be read");
    // Fields are filled one after another, so a throw here can leave the record half read; the
    // caller must not use it after false.
    json_text::ReadCbor(*bytes, record, path.string());
    Logg::Log("[Load File Success]: " + name + ".txt");
    Logg::Log("Path File" + path.string());
    return true;
  } catch (const std::exception& e) {
    Logg::LogError("[Load File Exception]: " + name + " " + e.what());
    return false;
  }
}

// Lists bare file names, not paths, of regular files directly in the folder, in no set order. A
// missing folder gives an empty list, and an empty name lists the data folder itself.
std::vector<std::string> FileSystem::GetAllFiles(std::string_view folderName) const {
  std::vector<std::string> names;
  const std::filesystem::path folder = dataFolder_ / std::string(folderName);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename());
  }
  return names;
}

void FileSystem::WriteToFile(std::string_view fileName, std::string_view text) const {
  const std::filesystem::path path = GetPath(fileName);
  Logg::Log("Path Save: " + path.string());
  WriteFileAtomically(path, text);
}

std::optional<std::string> FileSystem::ReadFromFile(std::string_view fileName) const {
  std::optional<std::string> text = ReadWholeFile(GetPath(fileName));
  if (!text) Logg::LogError("File Not Found !");
  return text;
}

void FileSystem::DeleteFile(std::string_view fileName) const {
  const std::string name(fileName);
  try {
    const std::filesystem::path path = GetPath(fileName);
    if (!std::filesystem::exists(path)) {
      Logg::LogError("[Delete File Error]: " + name + " NOT found");
      return;
    }
    std::filesystem::remove(path);
    Logg::Log("[Delete File Success]: " + name);
  } catch (const std::exception& e) {
    Logg::LogError("[Delete File Exception]: " + name + " " + e.what());
  }
}

}  // namespace Zorv
