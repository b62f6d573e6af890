// TodoEntry: one tagged comment found in a source file, with where to find it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/fields.h"

namespace Todo {

// The folder whose parent the display paths are relative to: the assets folder of the current run, or ""
// when there is none. SetDataFolder replaces it (an editor tool names its own project).
std::string DataFolder();
void SetDataFolder(std::string folder);

struct TodoEntry {
  std::string Text;  // the comment after the tag, to the end of the line
  std::string Note;  // free; the scanner leaves it empty
  std::string Tag;   // the tag as given to the scanner
  std::string File;  // the scanned path as given
  int Line = 0;      // 1-based
  std::string PathToShow;

  TodoEntry() = default;
  TodoEntry(std::string text, std::string note, std::string tag, std::string file, int line);

  bool Equals(const TodoEntry& other) const;
  bool operator==(const TodoEntry& other) const { return Equals(other); }
  int32_t GetHashCode() const;

  void Describe(engine::Fields& f) {
    f("Text", Text)("Note", Note)("Tag", Tag)("File", File)("Line", Line)("PathToShow", PathToShow);
  }
};

// "file(line)" with the data folder's parent cut off the front and '\' written as '/'. A path shorter than
// that prefix is shown whole.
std::string MakePathToShow(const std::string& file, int line, const std::string& dataFolder);

}  // namespace Todo
