// (Header only.) The journal of what the killed game showed its player, shared by the game under the kills
// and the runner that kills it. One line per fact, appended and flushed to the disk before the game goes on,
// so that a line in the journal was seen by the player even if the process died right after it:
//
//   start level=7 coins=420 noads=0 open=TX1,TX2   the state read back from the data folder at a start
//   settled level=7 coins=3420 noads=0           after the store delivered what was left open: ready to play
//   play 7                                       level 7 is laid out and takes taps
//   won 7 coins=450                              the win popup of level 7 opened
//   confirm com.tozzle.game.tozzlecoin1 TX3      the player confirmed the store's sheet: the store holds TX3
//   paid com.tozzle.game.tozzlecoin1 coins=3450  the game told the player the purchase went through
//   coins 3460                                   the balance the player sees changed
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kills {

// Appends one line and waits until it is on the disk.
inline void AppendLine(const std::filesystem::path& journal, const std::string& line) {
  const int fd = ::open(journal.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
  ::fsync(fd);
  ::close(fd);
}

// One journal line: its kind, its words, and its key=value fields.
struct Entry {
  std::string kind;
  std::vector<std::string> words;
  std::map<std::string, std::string> fields;

  long long Number(const std::string& key, long long otherwise = -1) const {
    auto it = fields.find(key);
    return it == fields.end() || it->second.empty() ? otherwise : std::stoll(it->second);
  }
};

inline Entry ParseLine(const std::string& line) {
  Entry entry;
  std::istringstream in(line);
  in >> entry.kind;
  for (std::string word; in >> word;) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos)
      entry.words.push_back(word);
    else
      entry.fields[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return entry;
}

// The whole lines of the journal; a line cut short by a kill (no newline) is left out.
inline std::vector<Entry> ReadJournal(const std::filesystem::path& journal) {
  std::ifstream in(journal, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<Entry> entries;
  size_t begin = 0;
  for (size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
    if (end > begin) entries.push_back(ParseLine(text.substr(begin, end - begin)));
  }
  return entries;
}

}  // namespace kills
