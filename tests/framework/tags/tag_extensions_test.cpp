/*
 * Checks tag queries and finds against a small scene built from JSON in a temporary folder. The
 * fixture writes the files, starts an engine on them, loads the three tags and builds the scene,
 * so every test begins with the same four root objects. Queries on an object read the tag list it
 * has now, whereas finds go through a registry that a later SetTags() does not update. The tests
 * rely on that difference, and on out parameters being cleared when a Try call fails.
 */
#include "framework/tags/tag_extensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/types.h"
#include "tests/support/test_engine.h"

namespace {

struct TagsTest : ::testing::Test {
  // Members are destroyed in reverse order: the tag handles go first, then the engine, then the
  // folder it was started on.
  tests::TempFolder assets;
  std::unique_ptr<tests::TestEngine> t;
  engine::Ref<Tag> enemy, boss, loot;

  TagsTest() {
    // The JSON below names these types, so they are registered before anything is loaded.
    engine::Types::Register<Tag>("Tag");
    engine::Types::Register<Tags>("Tags");
    for (const char* name : {"Enemy", "Boss", "Loot"})
      assets.Write(std::string("Tags/") + name + ".json", R"({"type": "Tag"})");
    // The four objects cover the cases a query must tell apart: one tag, two tags, a Tags
    // component with an empty list, and no Tags component.
    assets.Write("Scenes/Arena.json", R"({"objects": [
      {"name": "grunt", "components": [{"type": "Tags", "tags": [{"asset": "Tags/Enemy"}]}]},
      {"name": "king", "components": [{"type": "Tags", "tags": [{"asset": "Tags/Enemy"}, {"asset": "Tags/Boss"}]}]},
      {"name": "crate", "components": [{"type": "Tags", "tags": []}]},
      {"name": "rock"}]})");
    t = std::make_unique<tests::TestEngine>(assets.path());
    enemy = t->assets().LoadData<Tag>("Tags/Enemy");
    boss = t->assets().LoadData<Tag>("Tags/Boss");
    loot = t->assets().LoadData<Tag>("Tags/Loot");
    t->scenes().BuildSceneNow("Arena", engine::LoadMode::Single);
  }
  // Looks at root objects only. An unknown name throws, so a misspelt one fails the test instead
  // of giving a reference to nothing.
  engine::GameObject& Object(const std::string& name) const {
    for (engine::GameObject* root : t->scenes().activeScene()->roots()) {
      if (root->name() == name) return *root;
    }
    throw std::runtime_error("no object " + name);
  }
};

TEST_F(TagsTest, FindsReturnObjectsInRegistrationOrder) {
  EXPECT_EQ(enemy->name(), "Enemy");
  EXPECT_EQ(TagExtensions::FindWithTag(enemy)->name(), "grunt");
  auto& all = TagExtensions::FindAllWithTag(enemy);
  ASSERT_EQ(all.size(), 2u);
  // The grunt stands before the king in the scene file, and the registry keeps that order.
  EXPECT_EQ(all[1]->name(), "king");
  engine::Ref<engine::GameObject> found;
  EXPECT_TRUE(TagExtensions::TryFindWithTag(boss, found));
  EXPECT_EQ(found->name(), "king");
  // `found` still holds the king here, so the null check below proves that a failed try clears it.
  EXPECT_FALSE(TagExtensions::TryFindWithTag(loot, found));
  EXPECT_EQ(found, nullptr);
  TagExtensions::Objects* none = nullptr;
  EXPECT_FALSE(TagExtensions::TryFindAllWithTag(loot, none));
  EXPECT_EQ(none, nullptr);
}

TEST_F(TagsTest, QueriesReadTheCurrentListButFindsTheRegistry) {
  struct Case {
    const char* object;
    // In order: has Enemy, has Enemy and nothing else, has Loot or Enemy, has both Enemy and Boss,
    // has all of an empty list.
    bool has, only, any, all, allOfNone;
  };
  // The crate and the rock differ only in the last column: all of no tags holds for an empty Tags
  // component, but not for an object without the component.
  for (const Case& c : std::vector<Case>{
           {"grunt", true, true, true, false, true},
           {"king", true, false, true, true, true},
           {"crate", false, false, false, false, true},
           {"rock", false, false, false, false, false},
       }) {
    engine::GameObject& o = Object(c.object);
    EXPECT_EQ(TagExtensions::HasTag(o, enemy), c.has) << c.object;
    EXPECT_EQ(TagExtensions::HasOnlyTag(o, enemy), c.only) << c.object;
    EXPECT_EQ(TagExtensions::HasAnyTag(o, {loot, enemy}), c.any) << c.object;
    EXPECT_EQ(TagExtensions::HasAllTags(o, {enemy, boss}), c.all) << c.object;
    EXPECT_EQ(TagExtensions::HasAllTags(o, {}), c.allOfNone) << c.object;
    EXPECT_FALSE(TagExtensions::HasAnyTag(o, {}));
  }
  // The list changes after the scene was built. HasTag() sees the new tag at once, while
  // FindWithTag() below still has no entry for it and throws.
  Object("crate").GetComponent<Tags>()->SetTags({loot});
  EXPECT_TRUE(TagExtensions::HasTag(Object("crate"), loot));
  // The inner catch checks the text and rethrows, so that EXPECT_THROW can still check the type.
  EXPECT_THROW(
      {
        try {
          TagExtensions::FindWithTag(loot);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "No Game Objects found with tag Loot.");
          throw;
        }
      },
      std::runtime_error);

  // A component added later is found: an object without one was not cached.
  Object("rock").AddComponent<Tags>()->SetTags({boss});
  EXPECT_TRUE(TagExtensions::HasOnlyTag(Object("rock"), boss));
}

TEST_F(TagsTest, NoTagIsAnErrorForEveryFind) {
  const engine::Ref<Tag> none;
  engine::Ref<engine::GameObject> found;
  TagExtensions::Objects* all = nullptr;
  // The Try variants throw as well: a null tag counts as a misuse, not as a search that found
  // nothing. Running the four through one loop holds them to the same message.
  for (const auto& find : std::vector<std::function<void()>>{
           [&] { TagExtensions::FindWithTag(none); }, [&] { TagExtensions::FindAllWithTag(none); },
           [&] { TagExtensions::TryFindWithTag(none, found); },
           [&] { TagExtensions::TryFindAllWithTag(none, all); }}) {
    try {
      find();
      // Reached only when the call returned. It records the failure without leaving the loop, so
      // the remaining finds are still tried.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Trying to find with none tag.");
    }
  }
}

TEST_F(TagsTest, ADestroyedObjectStaysRegisteredAndReadsAsAbsent) {
  engine::Destroy(&Object("grunt"));
  // The destroyed grunt keeps its first place, so the find returns its dead handle and does not
  // move on to the king. Callers must check the result even though nothing was thrown.
  engine::Ref<engine::GameObject> first = TagExtensions::FindWithTag(enemy);
  EXPECT_FALSE(first);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(TagExtensions::FindAllWithTag(enemy).size(), 2u);
  t->Step();  // its memory goes; the handle still reads as absent
  EXPECT_FALSE(TagExtensions::FindWithTag(enemy));
}

TEST_F(TagsTest, ARootChildIsFoundOnlyWithTheTag) {
  engine::Ref<engine::GameObject> parent = engine::GameObject::Create("parent");
  // This child comes first and carries a different tag, so a search that simply took the first
  // tagged child would fail.
  engine::Ref<engine::GameObject> plain = engine::GameObject::Create("plain", &parent->transform());
  plain->AddComponent<Tags>()->SetTags({loot});
  engine::Ref<engine::GameObject> boss2 = engine::GameObject::Create("boss", &parent->transform());
  boss2->AddComponent<Tags>()->SetTags({boss});
  engine::Ref<engine::Transform> child;
  EXPECT_TRUE(TagExtensions::TryGetRootChildWithTag(parent->transform(), boss, child));
  EXPECT_EQ(child, engine::Ref<engine::Transform>(boss2->transform()));
  // `child` holds the boss from the call above, so this also shows that a miss clears it.
  EXPECT_FALSE(TagExtensions::TryGetRootChildWithTag(parent->transform(), enemy, child));
  EXPECT_EQ(child, nullptr);
}

}  // namespace
