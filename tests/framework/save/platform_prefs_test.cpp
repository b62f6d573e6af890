/*
 * Checks that a preferences object built without a store finds the platform store at the time of
 * each call, so installing or removing a store redirects objects that already exist.
 */
#include <gtest/gtest.h>

#include "framework/save/engine_prefs_store.h"
#include "framework/save/player_prefs_system.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(PlatformPrefs, AnInstalledStoreTakesOverAndUninstallingGoesBack) {
  tests::LogCapture log;
  Zorv::PlayerPrefsSystem typed;  // over PlatformPrefs()
  Zorv::MemoryPrefs mine;
  Zorv::SetPlatformPrefs(&mine);
  Zorv::PlayerPrefsSystem installed;
  installed.SetInt("coins", 5);
  EXPECT_EQ(mine.GetInt("coins", 0), 5);
  // The installed pointer refers to a local, so it is withdrawn before that local goes out of
  // scope.
  Zorv::SetPlatformPrefs(nullptr);
  EXPECT_FALSE(Zorv::PlatformPrefs().HasKey("coins"));
  typed.SetInt("coins", 7);
  EXPECT_EQ(Zorv::PlatformPrefs().GetInt("coins", 0), 7);
  // Without this, the key would stay behind in the fallback store.
  typed.Delete("coins");
}

#ifdef ZORV_HAS_ENGINE_PREFS
TEST(PlatformPrefs, ReachesTheEnginesStoreOnceItIsCurrent) {
  tests::TempFolder folder;
  Zorv::PlayerPrefsSystem typed;  // made before the engine's store exists
  engine::Prefs prefs(folder.path());
  typed.SetBool("Vibration", false);
  EXPECT_EQ(prefs.GetInt("Vibration", 1), 0);
  typed.SetList<int>("list", {1, 2});
  EXPECT_FALSE(prefs.hasUnsavedChanges()) << "a JSON write flushes the engine's store";
}
#endif

}  // namespace
