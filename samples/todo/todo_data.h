// TodoData: the findings of a scan and the tags to look for ("TODO" and "BUG" in a new one).
#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/fields.h"
#include "samples/todo/todo_entry.h"

namespace Todo {

class TodoData : public engine::DataAsset {
 public:
  std::vector<TodoEntry> Entries;
  std::vector<std::string> TagsList{"TODO", "BUG"};

  int EntriesCount() const { return static_cast<int>(Entries.size()); }
  int TagsCount() const { return static_cast<int>(TagsList.size()); }
  // -1 counts every entry; otherwise the entries of the tag at that index of TagsList.
  int GetCountByTag(int tag) const;
  const TodoEntry& GetEntryAt(int index) const;
  // Ignored when empty or already listed.
  void AddTag(const std::string& tag);
  // Ignored when no tag is at the index.
  void RemoveTag(int index);

  void Describe(engine::Fields& f) override { f("Entries", Entries)("TagsList", TagsList); }
};

}  // namespace Todo
