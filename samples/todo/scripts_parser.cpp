#include "samples/todo/scripts_parser.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Todo {
namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  pcre2_get_error_message(code, buffer, sizeof buffer);
  return reinterpret_cast<const char*>(buffer);
}

struct CodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using Code = std::unique_ptr<pcre2_code, CodeDeleter>;
using MatchData = std::unique_ptr<pcre2_match_data, MatchDeleter>;

// Two slashes after a non-word character or at the start of the text, at most one blank, the tag, and the
// rest of the line in group 2. The tag goes in as it is: it is a pattern, not plain text.
Code Compile(const std::string& tag, const std::string& file) {
  const std::string pattern = "(?<=\\W|^)//(\\s?" + tag + ")(.*)";
  int error = 0;
  PCRE2_SIZE offset = 0;
  const uint32_t options = PCRE2_CASELESS | PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options,
                                   &error, &offset, nullptr);
  if (!code) {
    throw std::runtime_error(file + ": the tag \"" + tag + "\" is no valid pattern: " + ErrorText(error) +
                             " (at character " + std::to_string(offset) + " of \"" + pattern + "\")");
  }
  return Code(code);
}

}  // namespace

ScriptsParser::ScriptsParser(std::string filePath, std::vector<std::string> tags)
    : _filePath(std::move(filePath)), _tags(std::move(tags)) {
  std::error_code error;
  _exists = std::filesystem::is_regular_file(_filePath, error);
  if (!_exists) return;
  std::ifstream in(_filePath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  _text = std::move(text).str();
}

std::optional<std::vector<TodoEntry>> ScriptsParser::Parse() const {
  if (!_exists) return std::nullopt;
  std::vector<TodoEntry> entries;
  for (const std::string& tag : _tags) {
    std::vector<TodoEntry> found = FindTag(tag);
    entries.insert(entries.end(), std::make_move_iterator(found.begin()),
                   std::make_move_iterator(found.end()));
  }
  return entries;
}

std::vector<TodoEntry> ScriptsParser::FindTag(const std::string& tag) const {
  const Code code = Compile(tag, _filePath);
  const MatchData match(pcre2_match_data_create_from_pattern(code.get(), nullptr));
  // The text is the last group: a tag may bring groups of its own ("FIX(ME)?").
  uint32_t groups = 0;
  pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &groups);
  const auto subject = reinterpret_cast<PCRE2_SPTR>(_text.data());
  std::vector<TodoEntry> entries;
  PCRE2_SIZE start = 0;
  while (start <= _text.size()) {
    const int rc = pcre2_match(code.get(), subject, _text.size(), start, 0, match.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0)
      throw std::runtime_error(_filePath + ": scanning for \"" + tag + "\" failed: " + ErrorText(rc));
    const PCRE2_SIZE* span = pcre2_get_ovector_pointer(match.get());
    // To the line's end, as the dot would go; bytes that are no valid UTF-8 stay in the text.
    const size_t from = span[size_t{2} * groups];
    const size_t lineEnd = std::min(_text.find('\n', from), _text.size());
    std::string text(_text, from, lineEnd - from);
    entries.emplace_back(std::move(text), "", tag, _filePath, IndexToLine(span[0]));
    // A match always holds the two slashes, so the next search starts past them.
    start = std::max(span[1], span[0] + 1);
  }
  return entries;
}

int ScriptsParser::IndexToLine(size_t index) const {
  const size_t end = std::min(index, _text.size());
  return 1 +
         static_cast<int>(std::count(_text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

}  // namespace Todo
