/*
 * Checks the registry that gathers scriptable assets from the asset folder and hands them out by
 * type. The gathered list is shared: loading and clearing are static, and a registry object made
 * before the loading still sees its results.
 */
#include "framework/save/scriptable_id.h"

#include <gtest/gtest.h>

#include "engine/assets/types.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace {

class SoundList : public ScriptableID {
 public:
  int volume = 0;
  void Describe(engine::Fields& f) override { f("volume", volume); }
};
class PackList : public ScriptableID {};
class Unrelated : public engine::DataAsset {};

TEST(ScriptableObjectManager, GathersEveryScriptableAssetAndHandsOutTheFirstOfAType) {
  engine::Types::Register<SoundList>("SoundList");
  engine::Types::Register<PackList>("PackList");
  engine::Types::Register<Unrelated>("Unrelated");
  tests::TempFolder assets;
  assets.Write("Data/a_sounds.json", R"({"type": "SoundList", "volume": 1})");
  assets.Write("Data/b_sounds.json", R"({"type": "SoundList", "volume": 2})");
  assets.Write("Data/packs.json", R"({"type": "PackList"})");
  assets.Write("Data/other.json", R"({"type": "Unrelated"})");
  assets.Write("level/Level1.json", R"({"levelData": {}})");
  tests::TestEngine t(assets.path());
  // Entries outlive a single test, so the list is emptied here and again at the end.
  ScriptableObjectManager::Clear();
  ScriptableObjectManager registry;
  EXPECT_EQ(registry.Count(), 0);
  EXPECT_FALSE(registry.Get<SoundList>());
  ScriptableObjectManager::LoadScriptableIDs();
  // Two sound lists and one pack count; Unrelated does not derive from ScriptableID, and the level
  // file names no type.
  EXPECT_EQ(registry.Count(), 3);
  ASSERT_TRUE(registry.Get<SoundList>());
  EXPECT_EQ(registry.Get<SoundList>()->volume, 1);
  EXPECT_TRUE(registry.Get<PackList>());
  // Asking for the base type matches every entry, so the answer is the earliest one, a_sounds.
  EXPECT_EQ(registry.Get<ScriptableID>(), registry.Get<SoundList>());
  ScriptableObjectManager::LoadScriptableIDs();
  EXPECT_EQ(registry.Count(), 6) << "a second gathering lists every asset again";
  ScriptableObjectManager::Clear();
}

}  // namespace
