#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/assets.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::testing {
namespace {

TEST(AudioClip, DecodesMonoAndStereoOggVorbisWhole) {
  const Asset<AudioClip> tone = ToneClip();
  EXPECT_EQ(tone->channels(), 1);
  EXPECT_EQ(tone->frequency(), 22050);
  EXPECT_EQ(tone->frames(), 5512);
  EXPECT_NEAR(tone->length(), 0.25, 1e-3);

  const auto loop = AudioClip::Decode(AudioFixtures() / "stereo_loop.ogg", "stereo_loop");
  EXPECT_EQ(loop->channels(), 2);
  EXPECT_EQ(loop->frequency(), 44100);
  EXPECT_EQ(loop->frames(), 4410);
  EXPECT_EQ(loop->samples().size(), 8820u);
}

TEST(AudioClip, TheLoaderSharesOneClipPerPathAndNamesItAfterTheFile) {
  Assets assets(AudioFixtures().parent_path());
  RegisterAudioClipLoader(assets);
  const Asset<AudioClip> first = assets.Load<AudioClip>("fixtures/tone");
  const Asset<AudioClip> again = assets.Load<AudioClip>("fixtures/tone");
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(first->name(), "tone");
}

TEST(AudioClip, AMissingOrCorruptFileIsOneErrorNamingItAndNoClip) {
  Assets assets(AudioFixtures());
  RegisterAudioClipLoader(assets);
  const struct {
    const char* path;
    const char* line;
  } cases[] = {
      {"missing", "missing.ogg: cannot open the file"},
      {"corrupt", "corrupt.ogg: not an Ogg Vorbis file"},
  };
  for (const auto& c : cases) {
    tests::LogCapture log;
    EXPECT_FALSE(assets.Load<AudioClip>(c.path)) << c.path;
    ASSERT_EQ(log.lines().size(), 1u) << c.path;
    EXPECT_TRUE(log.Contains(c.line)) << log.lines()[0];
  }
}

TEST(AudioClip, EveryShippedSoundDecodes) {
  const char* root = std::getenv("TOZZLE_ASSETS");
  const std::filesystem::path sounds =
      root ? std::filesystem::path(root) / "Sounds" : std::filesystem::path();
  if (!root || !std::filesystem::is_directory(sounds)) GTEST_SKIP() << "no sounds under the assets";
  int decoded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sounds)) {
    if (entry.path().extension() != ".ogg") continue;
    const auto clip = AudioClip::Decode(entry.path(), entry.path().stem().string());
    EXPECT_GT(clip->length(), 0.05) << entry.path();
    ++decoded;
  }
  EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace engine::testing
