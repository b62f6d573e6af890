// ScriptsParser: finds line comments such as "// TODO: tidy up" in one source file, for each of a set of
// tags.
//
//   Todo::ScriptsParser parser("game/board/base_car.cpp", {"TODO", "BUG"});
//   if (auto entries = parser.Parse()) for (auto& e : *entries) fmt::print("{} {}\n", e.PathToShow, e.Text);
//
// A tag is a regular expression (PCRE2), matched without regard to case: "FIX(ME)?" finds both spellings.
// The text is UTF-8; invalid bytes never match a word character and never stop the scan.
// The comment's text runs to the end of its line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "samples/todo/todo_entry.h"

namespace Todo {

class ScriptsParser {
 public:
  // Reads the whole file when it exists.
  ScriptsParser(std::string filePath, std::vector<std::string> tags);

  // The findings tag by tag, each tag's in text order; nothing when the file does not exist. Throws
  // std::runtime_error naming the file and the tag when a tag is no valid pattern or the scan fails.
  std::optional<std::vector<TodoEntry>> Parse() const;

  // The 1-based line of a byte index into the text: line feeds before it, plus one.
  int IndexToLine(size_t index) const;

 private:
  std::vector<TodoEntry> FindTag(const std::string& tag) const;

  std::string _filePath;
  std::string _text;
  std::vector<std::string> _tags;
  bool _exists = false;
};

}  // namespace Todo
