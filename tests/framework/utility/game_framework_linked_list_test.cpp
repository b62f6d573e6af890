#include "framework/utility/game_framework_linked_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using List = GameFrameworkLinkedList<std::string>;

std::vector<std::string> Values(const List& list) {
  std::vector<std::string> out;
  for (auto* n = list.First(); n; n = n->Next()) out.push_back(n->Value());
  return out;
}

TEST(GameFrameworkLinkedList, RemovedNodesWaitInTheQueueAndAreHandedOutAgain) {
  List list;
  list.AddLast("a");
  list.AddLast("b");
  list.RemoveFirst();
  EXPECT_EQ(Values(list), (std::vector<std::string>{"b"}));
  EXPECT_EQ(list.CachedNodeCount(), 1u);
  List::Node* c = list.AddFirst("c");
  EXPECT_EQ(list.CachedNodeCount(), 0u);
  list.AddAfter(c, "d");
  list.AddBefore(c, "e");
  EXPECT_EQ(Values(list), (std::vector<std::string>{"e", "c", "d", "b"}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.CachedNodeCount(), 4u);
  list.ClearCachedNodes();
  EXPECT_EQ(list.CachedNodeCount(), 0u);
}

TEST(GameFrameworkLinkedList, RemoveByValueTakesTheFirstAndEmptyEndsThrow) {
  List list;
  list.AddLast("x");
  list.AddLast("y");
  list.AddLast("x");
  EXPECT_EQ(list.Find("x"), list.First());
  EXPECT_EQ(list.FindLast("x"), list.Last());
  EXPECT_TRUE(list.Remove("x"));
  EXPECT_EQ(Values(list), (std::vector<std::string>{"y", "x"}));
  EXPECT_TRUE(list.Remove("x"));
  EXPECT_FALSE(list.Remove("x"));
  list.Clear();
  EXPECT_THROW(
      {
        try {
          list.RemoveLast();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Last is invalid.");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_THROW(list.RemoveFirst(), std::runtime_error);
}

}  // namespace
