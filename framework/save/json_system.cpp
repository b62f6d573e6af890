#include "framework/save/json_system.h"

#include <stdexcept>

#include "framework/logging/logg.h"
#include "framework/save/atomic_file.h"
#include "framework/save/obfuscator.h"

namespace Zorv {

std::string_view JsonSystem::AesKey() { return TOZZLE_SAVE_KEY; }

// "Player" gives Player.json in the assets folder if that is a regular file, else the data
// folder's path, whether or not anything exists there. Without the check for an empty assets
// folder, the name alone would be looked up in the working directory.
std::filesystem::path JsonSystem::FilePath(std::string_view name) const {
  const std::string file = std::string(name) + ".json";
  std::filesystem::path shipped = folders_.assets / file;
  if (!folders_.assets.empty() && std::filesystem::is_regular_file(shipped)) return shipped;
  return folders_.data / file;
}

void JsonSystem::SaveText(const std::string& text, std::string_view name) {
  WriteFileAtomically(FilePath(name), text);
  Logg::Log("SaveJson -> " + text);
}

void JsonSystem::EncryptText(const std::string& text, std::string_view name) {
  WriteFileAtomically(FilePath(name),
                      Obfuscator::Encrypt(Obfuscator::Bytes(text.begin(), text.end()), AesKey()));
}

void JsonSystem::LoadOver(const json_text::Description& target, std::string_view name, bool scrambled) {
  const std::filesystem::path path = FilePath(name);
  if (!std::filesystem::exists(path)) {
    // A missing file is first created from the target's present values, then read back below like
    // any other.
    const std::string current = json_text::Write(target, json_text::Form::Compact);
    scrambled ? EncryptText(current, name) : WriteFileAtomically(path, current);
  } else if (!std::filesystem::is_regular_file(path)) {
    Logg::LogError("File Not Found !");  // a folder of that name: nothing to read, nothing to create
    return;
  }
  std::optional<std::vector<uint8_t>> bytes = ReadWholeBinaryFile(path);
  if (!bytes) throw std::runtime_error(path.string() + ": cannot be read");
  if (scrambled) {
    // The scrambler knows nothing of files, so the path is put in front of its message here.
    try {
      *bytes = Obfuscator::Decrypt(*bytes, AesKey());
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(path.string() + ": " + e.what());
    }
  }
  json_text::Read(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), target,
                  path.string());
}

void JsonSystem::Delete(std::string_view name) {
  const std::filesystem::path path = FilePath(name);
  std::error_code error;
  if (std::filesystem::exists(path, error)) std::filesystem::remove(path);
}

std::vector<std::string> JsonSystem::GetSavedFiles(std::string_view name) const {
  std::vector<std::string> names;
  const std::filesystem::path folder = folders_.data / std::string(name);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The last extension must match exactly: "a.JSON" and a leftover "a.json.partial" are both
    // passed over.
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(entry.path().filename());
  }
  return names;
}

}  // namespace Zorv
