/*
 * Builds entries with a short display path and compares and hashes them. The constructor asks
 * DataFolder for the folder, which prefers the one given to SetDataFolder over the assets folder
 * of the current run. The override is shared by the whole program, so it has to be set before the
 * entries that should use it are made.
 */
#include "samples/todo/todo_entry.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/assets/assets.h"

namespace Todo {
namespace {

std::string& DataFolderOverride() {
  static std::string folder;
  return folder;
}
// A separate flag lets an empty folder count as an override too.
bool& HasDataFolderOverride() {
  static bool set = false;
  return set;
}

// A string's hash folded to 32 bits, so that the combined hash wraps the same way everywhere.
uint32_t Hash32(const std::string& s) {
  const uint64_t h = std::hash<std::string>{}(s);
  return static_cast<uint32_t>(h ^ (h >> 32));
}

}  // namespace

std::string DataFolder() {
  if (HasDataFolderOverride()) return DataFolderOverride();
  if (engine::Assets::HasCurrent()) return engine::Assets::Current().root().generic_string();
  return {};
}

void SetDataFolder(std::string folder) {
  DataFolderOverride() = std::move(folder);
  HasDataFolderOverride() = true;
}

std::string MakePathToShow(const std::string& file, int line, const std::string& dataFolder) {
  // The data folder is "<project>/assets": dropping its last six characters keeps "<project>/".
  const size_t cut = dataFolder.size() > 6 ? dataFolder.size() - 6 : 0;
  std::string shown = file.size() >= cut ? file.substr(cut) : file;
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return shown + "(" + std::to_string(line) + ")";
}

TodoEntry::TodoEntry(std::string text, std::string note, std::string tag, std::string file, int line)
    : Text(std::move(text)), Note(std::move(note)), Tag(std::move(tag)), File(std::move(file)), Line(line) {
  // Reads the members, because the parameters have been moved from. The path is fixed here and
  // does not follow a later SetDataFolder.
  PathToShow = MakePathToShow(File, Line, DataFolder());
}

// PathToShow is left out: entries made under different data folders can still be equal.
bool TodoEntry::Equals(const TodoEntry& other) const {
  if (this == &other) return true;
  return Text == other.Text && Note == other.Note && Tag == other.Tag && File == other.File &&
         Line == other.Line;
}

int32_t TodoEntry::GetHashCode() const {
  uint32_t h = Hash32(Text);
  // Uses the same fields as Equals, so equal entries get equal hashes. The multiplication makes
  // the order count: swapping Note and Tag normally changes the result.
  for (const std::string* s : {&Note, &Tag, &File}) h = (h * 397u) ^ Hash32(*s);
  h = (h * 397u) ^ static_cast<uint32_t>(Line);
  return static_cast<int32_t>(h);
}

}  // namespace Todo
