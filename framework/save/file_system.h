// FileSystem: record files and text files in the player's data folder. Reached as Main::Save()->File().
//
//   Main::Save()->File().SaveData("Player.dat", record);   // a CBOR record, replaced atomically
//   Record r = Main::Save()->File().Load<Record>("Player.dat");
//
// SaveData, Load and DeleteFile never throw: a failure becomes an error line and, for Load, the type's
// default. WriteToFile throws std::runtime_error naming the file; ReadFromFile gives nothing for a missing
// file or a folder. The lines go through Logg.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/json_text.h"

namespace Zorv {

namespace PathFile {
// Creates the data folder when it is missing and joins the name to it (an empty name: the folder itself).
std::filesystem::path GetPath(const std::filesystem::path& dataFolder, std::string_view fileName);
}  // namespace PathFile

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

  std::filesystem::path GetPath(std::string_view fileName) const {
    return PathFile::GetPath(dataFolder_, fileName);
  }

  template <class T>
  void SaveData(std::string_view fileName, const T& data) {
    SaveRecord(fileName, json_text::Boxed(data));
  }
  // Absent data writes nothing.
  template <class T>
  void SaveData(std::string_view fileName, const T* data) {
    if (data) SaveData(fileName, *data);
  }
  template <class T>
  T Load(std::string_view fileName) {
    T record{};
    if (!LoadRecord(fileName, json_text::Boxed(record))) return T{};
    return record;
  }

  std::vector<std::string> GetAllFiles(std::string_view folderName) const;
  void WriteToFile(std::string_view fileName, std::string_view text) const;
  std::optional<std::string> ReadFromFile(std::string_view fileName) const;
  void DeleteFile(std::string_view fileName) const;

 private:
  void SaveRecord(std::string_view fileName, const json_text::Description& record) const;
  bool LoadRecord(std::string_view fileName, const json_text::Description& record) const;

  std::filesystem::path dataFolder_;
};

}  // namespace Zorv
