/*
 * These tests follow assets through the resource manager, which keeps a cache with a reference
 * count for each path and a second cache of opened zip packages. Loads and spawns from the assets
 * folder raise the count, and unloading lowers it until the asset is dropped. Package loads run as
 * routines and answer through a callback, so the helper in the fixture steps the engine until the
 * answer comes. Failures mostly show as a null result with a logged cause; asking for a cached
 * asset as the wrong type throws.
 */
#include "framework/resources/resource_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/framework/resources/resources_fixture.h"

namespace {

using fixtures::Crate;
using fixtures::LevelInfo;

struct ResourceManagerTest : ::testing::Test, fixtures::ResourcesFixture {
  // Base classes are constructed before members, so the engine already runs when this object is
  // created.
  engine::Ref<ResourceManager> res = engine::GameObject::Create("Services")->AddComponent<ResourceManager>();

  // Runs a package load to its end and gives what onLoaded received.
  template <class T>
  engine::Ref<T> FromPackage(const std::string& bundle, const std::string& name) {
    // Tells a callback that brought null apart from one that has not come, as both leave the
    // result empty.
    bool called = false;
    engine::Ref<T> got;
    engine::Routine r = res->LoadAssetFromBundle<T>(bundle, name, [&](engine::Ref<T> a) {
      called = true;
      got = a;
    });
    // The service takes over the routine and advances it as the engine steps.
    res->StartRoutine(std::move(r));
    StepUntil([&] { return called; });
    EXPECT_TRUE(called) << bundle << " " << name;
    return got;
  }
  std::string Package(const std::string& name) { return (assets.path() / name).string(); }
};

TEST_F(ResourceManagerTest, CountsALoadPerPathAndUnloadsWithTheLast) {
  engine::Ref<LevelInfo> level = res->Load<LevelInfo>("Data/Level");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->moves, 3);
  EXPECT_EQ(res->Load<LevelInfo>("Data/Level"), level);
  // Two loads made the count 2, so this unload leaves 1 and the asset stays cached.
  res->Unload("Data/Level");
  EXPECT_TRUE(res->IsCached("Data/Level"));
  EXPECT_EQ(res->ReferenceCount("Data/Level"), 1);
  res->Unload("Data/Level");
  EXPECT_FALSE(res->IsCached("Data/Level"));
  EXPECT_EQ(res->ReferenceCount("Data/Level"), 0);
  EXPECT_FALSE(level) << "the asset store's copy goes with the last reference";
  // The file now says 4 instead of 3, so a stale copy kept anywhere would show in the next load.
  assets.Write("Data/Level.json", R"({"type": "LevelInfo", "moves": 4})");
  EXPECT_EQ(res->Load<LevelInfo>("Data/Level")->moves, 4) << "read afresh";
}

TEST_F(ResourceManagerTest, AMissingPathIsAbsentAndNeverCached) {
  EXPECT_FALSE(res->Load<LevelInfo>("Data/Missing"));
  EXPECT_TRUE(t->log().Contains("Error Resource not found at path: Data/Missing"));
  // Unloading a path that is not cached must do nothing, and above all not create an entry for it.
  res->Unload("Data/Missing");
  EXPECT_FALSE(res->IsCached("Data/Missing"));
  EXPECT_FALSE(res->Spawn<engine::GameObject>("Templates/Missing"));
  EXPECT_TRUE(t->log().Contains("Error Failed to spawn resource at path: Templates/Missing"));
}

TEST_F(ResourceManagerTest, SpawnMakesDistinctInstancesAndCountsTheTemplate) {
  engine::Ref<engine::GameObject> a = res->Spawn<engine::GameObject>("Templates/Crate");
  engine::Ref<engine::GameObject> b = res->Spawn<engine::GameObject>("Templates/Crate");
  engine::Ref<Crate> c = res->Spawn<Crate>("Templates/Crate");
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a, b);
  // The component's own object is compared, to show that spawning by component type also makes a
  // new instance.
  EXPECT_NE(&c->gameObject(), a.get());
  EXPECT_FALSE(a->isTemplate());
  // Three spawns, two by object and one by component, count as three uses of the one template.
  EXPECT_EQ(res->ReferenceCount("Templates/Crate"), 3);
}

TEST_F(ResourceManagerTest, ACachedAssetAskedForAsAnotherTypeIsAnError) {
  // Puts the template into the cache under its path, so the next load hits the cache and meets the
  // wrong type.
  res->Load<engine::GameObject>("Templates/Crate");
  try {
    res->Load<LevelInfo>("Templates/Crate");
    ADD_FAILURE() << "a template read as a data asset";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Templates/Crate: the cached asset is not a LevelInfo");
  }
  EXPECT_EQ(res->ReferenceCount("Templates/Crate"), 2);  // the count stays raised
}

TEST_F(ResourceManagerTest, PathExistsLooksWithoutLoading) {
  EXPECT_TRUE(res->PathExists("Data/Level"));
  // Paths carry no file extension: this one is found as pop.ogg, whatever its content.
  EXPECT_TRUE(res->PathExists("Sounds/pop"));
  EXPECT_FALSE(res->PathExists("Sounds/bang"));
  EXPECT_FALSE(res->PathExists("Nowhere/at/all"));
  EXPECT_FALSE(res->IsCached("Data/Level"));
}

TEST_F(ResourceManagerTest, LoadsFromAPackageOpenedOnceAndKept) {
  fixtures::WritePackage(Package("dlc.zip"),
                         {{"notes.txt", "hello"}, {"levels/one.json", R"({"moves": 7})"}});
  // The entry is notes.txt but is asked for without its extension; further down an entry is asked
  // for with it. Both ways must work.
  engine::Ref<TextAsset> notes = FromPackage<TextAsset>(Package("dlc.zip"), "notes");
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->text, "hello");
  EXPECT_TRUE(res->IsBundleCached(Package("dlc.zip")));

  std::filesystem::remove(Package("dlc.zip"));  // from here on only the kept package can serve
  engine::Ref<LevelInfo> one = FromPackage<LevelInfo>(Package("dlc.zip"), "levels/one.json");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->moves, 7);

  // A package asset is cached under the package path, a slash and the entry name as it was asked
  // for, so a plain load with that key finds it.
  const std::string key = Package("dlc.zip") + "/notes";
  res->Load<TextAsset>(key);
  // The package load set the count to 1 and the plain load raised it to 2.
  EXPECT_EQ(res->ReferenceCount(key), 2);
  EXPECT_EQ(FromPackage<TextAsset>(Package("dlc.zip"), "notes"), notes)
      << "the first caller's asset lives on";
  EXPECT_EQ(res->ReferenceCount(key), 1);  // set, not raised
  // An absent entry still calls back, with null; the helper would fail if no answer came.
  EXPECT_FALSE(FromPackage<TextAsset>(Package("dlc.zip"), "absent"));
}

TEST_F(ResourceManagerTest, ABadPackageOrEntryGivesNoneWithTheCause) {
  assets.Write("bad.zip", "this is not a zip archive at all");
  EXPECT_FALSE(FromPackage<TextAsset>(Package("bad.zip"), "notes"));
  EXPECT_TRUE(t->log().Contains("Error Failed to load AssetBundle from path: " + Package("bad.zip") + " ("));
  EXPECT_TRUE(t->log().Contains("Not a zip archive"));
  // A package that failed to open must not be kept, or later loads would be served from it.
  EXPECT_FALSE(res->IsBundleCached(Package("bad.zip")));

  EXPECT_FALSE(FromPackage<TextAsset>(Package("missing.zip"), "notes"));
  EXPECT_TRUE(t->log().Contains("Error Failed to load AssetBundle from path: " + Package("missing.zip")));

  // An entry whose stored bytes were damaged after packing fails its checksum.
  fixtures::WritePackage(Package("damaged.zip"), {{"notes.txt", "hello hello hello hello hello hello"}});
  std::ifstream in(Package("damaged.zip"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // The entry is stored uncompressed, so its text can be found in the archive's raw bytes.
  const size_t stored = bytes.find("hello hello");  // entries are stored as they are
  ASSERT_NE(stored, std::string::npos);
  // One letter changes and the length stays the same, so the archive's structure still reads well
  // and the checksum alone gives the damage away.
  bytes[stored] = 'j';
  assets.Write("damaged.zip", bytes);
  EXPECT_FALSE(FromPackage<TextAsset>(Package("damaged.zip"), "notes"));
  EXPECT_TRUE(t->log().Contains(Package("damaged.zip") + ": notes.txt: "));

  // Here the archive and the entry are sound, and it is the JSON inside that fails to parse. The
  // message names the asset by its cache key.
  fixtures::WritePackage(Package("odd.zip"), {{"level.json", "{not json"}});
  EXPECT_FALSE(FromPackage<LevelInfo>(Package("odd.zip"), "level"));
  EXPECT_TRUE(t->log().Contains(Package("odd.zip") + "/level: "));
}

TEST_F(ResourceManagerTest, ClosingAPackageCanTakeItsAssetsAlong) {
  fixtures::WritePackage(Package("a.zip"), {{"notes.txt", "a"}});
  fixtures::WritePackage(Package("b.zip"), {{"notes.txt", "b"}});
  engine::Ref<TextAsset> a = FromPackage<TextAsset>(Package("a.zip"), "notes");
  engine::Ref<TextAsset> b = FromPackage<TextAsset>(Package("b.zip"), "notes");
  // The flag decides over the loaded assets: false closes the package and leaves them alive, true
  // destroys them too.
  res->UnloadAssetBundle(Package("a.zip"), false);
  res->UnloadAssetBundle(Package("b.zip"), true);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(res->IsBundleCached(Package("a.zip")));
  res->UnloadAssetBundle(Package("never.zip"), true);  // not kept: nothing
  engine::Ref<LevelInfo> level = res->Load<LevelInfo>("Data/Level");
  engine::Ref<engine::GameObject> crate = res->Load<engine::GameObject>("Templates/Crate");
  res->ClearCache();
  // This asset outlived the closing of its package, but it was still in the cache and so goes with
  // it.
  EXPECT_FALSE(a);
  EXPECT_FALSE(res->IsCached("Data/Level"));
  EXPECT_FALSE(level) << "the asset store's copies go too";
  EXPECT_FALSE(crate);
  EXPECT_TRUE(res->Load<engine::GameObject>("Templates/Crate")) << "and load again";
}

}  // namespace
