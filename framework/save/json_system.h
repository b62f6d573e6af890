// JsonSystem: whole values saved as JSON files named after the caller's name plus ".json", optionally
// scrambled (Obfuscator) with the build's key. Reached as Main::Save()->Json().
//
//   Main::Save()->Json().Save(player, "Player");     // {"value":{"Score":100,...}} in Player.json
//   Main::Save()->Json().Load(player, "Player");     // reads over player's fields, creating the file first
//
// An engine object (a component or data asset) is written as its own fields; any other value wrapped as
// {"value": ...}. A file shipped in the assets folder is preferred over the data folder's, for reads and
// writes alike; new files land in the data folder. Writes replace files atomically. A load whose name is a
// folder logs "File Not Found !" and leaves the object as it was. Other failures (an unreadable file, JSON
// that does not fit, data that does not unscramble) throw std::runtime_error naming the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/folders.h"
#include "framework/save/json_text.h"

namespace Zorv {

class JsonSystem {
 public:
  explicit JsonSystem(engine::Folders folders) : folders_(std::move(folders)) {}

  // The scrambler's key, a build setting of 16 ASCII characters.
  static std::string_view AesKey();

  template <class T>
  void Save(const T& obj, std::string_view name) {
    SaveText(json_text::Write(json_text::TargetOf(obj), json_text::Form::Compact), name);
  }
  template <class T>
  void Load(T& obj, std::string_view name) {
    LoadOver(json_text::TargetOf(obj), name, false);
  }
  template <class T>
  void Encrypt(const T& obj, std::string_view name) {
    EncryptText(json_text::Write(json_text::TargetOf(obj), json_text::Form::Compact), name);
  }
  template <class T>
  void Decrypt(T& obj, std::string_view name) {
    LoadOver(json_text::TargetOf(obj), name, true);
  }

  void Delete(std::string_view name);
  // Names of the "*.json" files directly in the data folder's folder `name`; empty when it does not exist.
  std::vector<std::string> GetSavedFiles(std::string_view name) const;
  std::filesystem::path GetPath(std::string_view name) const { return FilePath(name); }

 private:
  std::filesystem::path FilePath(std::string_view name) const;
  void SaveText(const std::string& text, std::string_view name);
  void EncryptText(const std::string& text, std::string_view name);
  void LoadOver(const json_text::Description& target, std::string_view name, bool scrambled);

  engine::Folders folders_;
};

// JSON text of any value through the {"value": ...} wrapper.
namespace Json {
template <class T>
std::string Write(const T& obj) {
  return json_text::Write(json_text::Boxed(obj), json_text::Form::Compact);
}
template <class T>
T Read(std::string_view json) {
  T value{};
  json_text::Read(json, json_text::Boxed(value), "JSON text");
  return value;
}
}  // namespace Json

}  // namespace Zorv
