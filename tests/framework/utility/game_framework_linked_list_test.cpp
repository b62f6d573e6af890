/*
 * Checks a linked list that keeps removed nodes in a queue and reuses them for later insertions.
 * Removing or clearing moves nodes into the queue, adding takes from it before allocating, and
 * ClearCachedNodes frees what waits there. Contents are compared by walking the nodes, while
 * Counted reveals how many node values exist. The last test shares one list between threads under
 * the lock that the list itself provides.
 */
#include "framework/utility/game_framework_linked_list.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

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
  // The node freed by removing "a" is reused, so the queue goes from 1 to 0. The two insertions
  // that follow find it empty and need new nodes.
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
  // Two equal values around another one show which is taken: "x", "y", "x" becomes "y", "x", then
  // "y", and a third removal finds nothing and returns false.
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
  // EXPECT_THROW checks only the type, so the inner handler compares the message and rethrows for
  // the outer check.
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

// A value that counts how many of its kind exist, so that a test sees when the nodes holding them go.
struct Counted {
  static inline int alive = 0;
  int id = 0;
  // The default argument also makes this the default constructor, which the list needs to put a
  // default value into a queued node.
  Counted(int i = 0) : id(i) { ++alive; }  // NOLINT(google-explicit-constructor)
  Counted(const Counted& other) : id(other.id) { ++alive; }
  // Assignment leaves the count alone, since it replaces the value of an object that is already
  // counted.
  Counted& operator=(const Counted&) = default;
  ~Counted() { --alive; }
  bool operator==(const Counted& other) const { return id == other.id; }
};

TEST(GameFrameworkLinkedList, ClearingTheQueueLetsGoOfItsNodesButNotOfTheLinkedOnes) {
  {
    GameFrameworkLinkedList<Counted> list;
    // Each temporary dies at the end of its statement, so only the five values inside nodes remain
    // counted.
    for (int i = 1; i <= 5; ++i) list.Add(Counted(i));
    EXPECT_EQ(list.Last()->Value().id, 5) << "adding as a collection appends";
    list.RemoveFirst();
    list.RemoveFirst();
    list.RemoveLast();
    ASSERT_EQ(list.CachedNodeCount(), 3u);
    EXPECT_EQ(Counted::alive, 5) << "a queued node keeps holding a default value";
    // Values 1, 2 and 5 were removed, so 3 and 4 stay linked: 5 - 3 = 2 alive.
    list.ClearCachedNodes();
    EXPECT_EQ(Counted::alive, 2) << "the three queued nodes are gone";
    EXPECT_EQ(list.First()->Value().id, 3);
    EXPECT_EQ(list.Last()->Value().id, 4);
    list.AddFirst(Counted(9));
    EXPECT_EQ(list.First()->Value().id, 9) << "a fresh node once the queue is empty";
    EXPECT_EQ(list.CachedNodeCount(), 0u);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(GameFrameworkLinkedList, ThreadsThatLockTheSyncRootShareOneList) {
  List list;
  List other;
  EXPECT_EQ(&list.SyncRoot(), &list.SyncRoot());
  EXPECT_NE(&list.SyncRoot(), &other.SyncRoot()) << "each list has a lock of its own";
  constexpr int kEach = 500;
  constexpr int kWriters = 4;
  std::vector<std::thread> writers;
  writers.reserve(kWriters);
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&list, w] {
      for (int i = 0; i < kEach; ++i) {
        // The lock spans both the add and the remove. Each removal follows an add under the same
        // lock, so the list is not empty then and RemoveFirst cannot throw.
        std::lock_guard lock(list.SyncRoot());
        list.AddLast(std::to_string(w));
        if (i % 2) list.RemoveFirst();  // the queue is shared too
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  // Each writer adds 500 and removes on the 250 odd rounds, which leaves 4 * 500 / 2 = 1000.
  // Joining first is what allows this read without the lock.
  EXPECT_EQ(list.Count(), size_t{kWriters} * kEach / 2);
}

}  // namespace
