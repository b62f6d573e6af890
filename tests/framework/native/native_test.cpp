/*
 * Tests vibration, timing and screenshots with the device side replaced. NativeTest puts a
 * recording Haptics into the platform, and the tests hand NativeManager and ScreenShot their
 * callbacks through static setters, which the destructor clears again.
 */
#include <filesystem>

#include "framework/native/native_manager.h"
#include "framework/native/performance.h"
#include "framework/native/screen_shot.h"
#include "framework/save/atomic_file.h"
#include "tests/framework/framework_fixture.h"

namespace {

class RecordingHaptics : public engine::Haptics {
 public:
  void Vibrate(engine::Pulse pulse) override { pulses.push_back(pulse); }
  bool available() const override { return true; }
  std::vector<engine::Pulse> pulses;
};

class NativeTest : public tests::FrameworkTest {
 protected:
  NativeTest() {
    auto recording = std::make_unique<RecordingHaptics>();
    // The pointer is taken before the move, since the platform owns the object afterwards. It is
    // valid for as long as the platform keeps these haptics.
    haptics = recording.get();
    t.engine().platform().haptics = std::move(recording);
  }
  ~NativeTest() override {
    // Both callbacks are static and may refer to a test's local variables, so they must not
    // outlast the test.
    Zorv::NativeManager::SetVibrationSwitch(nullptr);
    Zorv::ScreenShot::SetCapture(nullptr);
  }
  RecordingHaptics* haptics = nullptr;
};

TEST_F(NativeTest, APulseFiresOnlyWhileTheSwitchIsOnAndForAKnownStrength) {
  engine::Ref<Zorv::NativeManager> native = Add<Zorv::NativeManager>();
  native->Vibrate(2);  // no switch handed over yet: on, as for a fresh player
  bool on = false;
  int asked = 0;
  Zorv::NativeManager::SetVibrationSwitch([&] {
    ++asked;
    return on;
  });
  // With the switch off this pulse is dropped. Later 0 is dropped as an unknown strength, while 1
  // gives Light and 3 gives Medium, after the Heavy from the first call.
  native->Vibrate(2);
  on = true;
  native->Vibrate(0);
  native->Vibrate(1);
  native->Vibrate(3);
  EXPECT_EQ(haptics->pulses,
            (std::vector<engine::Pulse>{engine::Pulse::Heavy, engine::Pulse::Light, engine::Pulse::Medium}));
  // The first call came before the switch was set; the four after it, with 2, 0, 1 and 3, each
  // asked, even for the unknown strength.
  EXPECT_EQ(asked, 4) << "the switch is asked before every pulse";
}

TEST_F(NativeTest, TheProbeKeepsOnlyTheLatestTestAndLogsItsTime) {
  engine::Ref<Zorv::Performance> probe = Add<Zorv::Performance>();
  EXPECT_FALSE(probe->StopTest().has_value());
  probe->StartTest("first");
  probe->StartTest("second");
  const std::optional<double> seconds = probe->StopTest();
  ASSERT_TRUE(seconds.has_value());
  EXPECT_GE(*seconds, 0.0);
  EXPECT_LT(*seconds, 5.0);
  EXPECT_EQ(probe->info()->label, "second");
  EXPECT_TRUE(t.log().Contains("[Zorv] Performance second: "));
}

TEST(ScreenShotName, UsesTheTwelveHourClockAndAddsACounterOnlyWhenNeeded) {
  std::tm afternoon{};
  // A std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026. Hour 13
  // becomes 01 and hour 0 becomes 12 in the names below.
  afternoon.tm_year = 126, afternoon.tm_mon = 11, afternoon.tm_mday = 29;
  afternoon.tm_hour = 13, afternoon.tm_min = 5, afternoon.tm_sec = 9;
  std::tm midnight = afternoon;
  midnight.tm_hour = 0;
  EXPECT_EQ(Zorv::ScreenShot::FileName(afternoon), "ScreenShotImage_20261229010509.png");
  EXPECT_EQ(Zorv::ScreenShot::FileName(midnight), "ScreenShotImage_20261229120509.png");
  EXPECT_EQ(Zorv::ScreenShot::FileName(afternoon, 2), "ScreenShotImage_20261229010509_2.png");
}

TEST_F(NativeTest, ScreenShotsAtTheSameMomentKeepEveryPicture) {
  // The image is 2 wide and 1 high with three bytes a pixel, hence six bytes.
  Zorv::ScreenShot::SetCapture([] { return Zorv::ScreenImage{2, 1, {255, 0, 0, 0, 0, 255}}; });
  engine::Ref<Zorv::ScreenShot> shot = Add<Zorv::ScreenShot>();
  shot->folder = (t.dataFolder() / "shots").string();
  shot->TakeScreenShot();
  // Both requests fall into one frame and normally the same second, so their names would clash
  // without the counter.
  shot->TakeScreenShot();
  EXPECT_FALSE(std::filesystem::exists(shot->folder)) << "nothing is read before the frame is drawn";
  t.Step();
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(shot->folder)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 2u);
  const auto png = Zorv::ReadWholeFile(files[0]);
  ASSERT_TRUE(png);
  // A PNG file opens with a non-text byte followed by the letters "PNG", so the comparison skips
  // the first byte.
  EXPECT_EQ(png->substr(1, 3), "PNG");
  EXPECT_EQ(t.log().Count("ScreenShot saved at "), 2u);
}

TEST_F(NativeTest, AScreenShotWithoutACaptureIsAnErrorLine) {
  engine::Ref<Zorv::ScreenShot> shot = Add<Zorv::ScreenShot>();
  shot->folder = (t.dataFolder() / "shots").string();
  shot->TakeScreenShot();
  t.Step();
  EXPECT_TRUE(t.log().Contains("ScreenShot: the screen could not be read"));
}

}  // namespace
