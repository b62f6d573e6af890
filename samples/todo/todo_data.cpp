/*
 * Counts and looks up scan findings and edits the tag list. Entries refer to tags by text and not
 * by index, so editing TagsList leaves the findings untouched.
 */
#include "samples/todo/todo_data.h"

#include <algorithm>
#include <stdexcept>

namespace Todo {

int TodoData::GetCountByTag(int tag) const {
  if (tag == -1) return EntriesCount();
  if (tag < 0 || tag >= TagsCount()) {
    throw std::out_of_range("TodoData: no tag at index " + std::to_string(tag) + " of " +
                            std::to_string(TagsCount()));
  }
  const std::string& name = TagsList[static_cast<size_t>(tag)];
  // The comparison is exact, including case.
  return static_cast<int>(
      std::count_if(Entries.begin(), Entries.end(), [&](const TodoEntry& e) { return e.Tag == name; }));
}

// The reference points into Entries and is valid only until that vector changes.
const TodoEntry& TodoData::GetEntryAt(int index) const {
  if (index < 0 || index >= EntriesCount()) {
    throw std::out_of_range("TodoData: no entry at index " + std::to_string(index) + " of " +
                            std::to_string(EntriesCount()));
  }
  return Entries[static_cast<size_t>(index)];
}

void TodoData::AddTag(const std::string& tag) {
  if (tag.empty() || std::find(TagsList.begin(), TagsList.end(), tag) != TagsList.end()) return;
  TagsList.push_back(tag);
}

void TodoData::RemoveTag(int index) {
  if (index < 0 || index >= TagsCount()) return;
  TagsList.erase(TagsList.begin() + index);
}

}  // namespace Todo
