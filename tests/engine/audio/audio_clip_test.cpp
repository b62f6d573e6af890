/*
 * Checks that Ogg Vorbis files become clips with the right shape and samples, whether decoded
 * whole or streamed, and that the asset loader picks between the two, shares clips and reports bad
 * files. Small fixture files give exact numbers to compare with. Tests on the shipped sounds need
 * the TOZZLE_ASSETS folder and skip themselves without it.
 */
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
  // At 22,050 frames a second, 5512 frames last 0.24998 s, hence the tolerance on the length.
  EXPECT_EQ(tone->frames(), 5512);
  EXPECT_NEAR(tone->length(), 0.25, 1e-3);

  const auto loop = AudioClip::Decode(AudioFixtures() / "stereo_loop.ogg", "stereo_loop");
  EXPECT_EQ(loop->channels(), 2);
  EXPECT_EQ(loop->frequency(), 44100);
  EXPECT_EQ(loop->frames(), 4410);
  // A frame holds one sample for each channel, so 4410 stereo frames are 8820 interleaved samples.
  EXPECT_EQ(loop->samples().size(), 8820u);
}

TEST(AudioClip, AStreamedClipReadsTheSameSamplesAsAWholeOneFromAnyFrameAndAroundItsEnd) {
  const auto whole = AudioClip::Decode(AudioFixtures() / "stereo_loop.ogg", "stereo_loop");
  const auto streamed = AudioClip::Stream(AudioFixtures() / "stereo_loop.ogg", "stereo_loop");
  ASSERT_TRUE(streamed->streamed());
  EXPECT_TRUE(streamed->samples().empty());
  EXPECT_EQ(streamed->frames(), whole->frames());
  EXPECT_EQ(streamed->channels(), 2);
  EXPECT_EQ(streamed->frequency(), 44100);

  const int64_t frames = whole->frames();
  const std::vector<int16_t>& expected = whole->samples();
  const struct {
    int64_t first;
    bool loop;
    int64_t asked;
    int64_t given;
  } cases[] = {
      {0, false, frames + 100, frames},      // to its end, and no further
      {1000, false, frames, frames - 1000},  // from a frame in the middle
      {1000, true, 3 * frames, 3 * frames},  // round its end twice
  };
  for (const auto& c : cases) {
    AudioStream stream(*streamed, c.first);
    std::vector<int16_t> got(static_cast<size_t>(c.asked) * 2);
    ASSERT_EQ(stream.Read(got.data(), c.asked, c.loop), c.given) << c.first;
    for (int64_t i = 0; i < c.given * 2; ++i) {
      // Samples are compared, not frames, so the starting frame counts double; the remainder takes
      // the index back to the beginning of the clip after its end.
      ASSERT_EQ(got[i], expected[(c.first * 2 + i) % expected.size()]) << c.first << " at " << i;
    }
    EXPECT_TRUE(stream.good());
  }
}

TEST(AudioClip, TheLoaderStreamsOnlyLongSounds) {
  Assets fixtures(AudioFixtures().parent_path());
  RegisterAudioClipLoader(fixtures);
  // Checked before the skip below, so the short clip is covered even where no shipped music is
  // found.
  EXPECT_FALSE(fixtures.Load<AudioClip>("fixtures/stereo_loop")->streamed());
  const char* root = std::getenv("TOZZLE_ASSETS");
  if (!root || !std::filesystem::exists(std::filesystem::path(root) / "Sounds/music_ingame.ogg"))
    GTEST_SKIP() << "no music under the assets";
  Assets shipped(root);
  RegisterAudioClipLoader(shipped);
  const Asset<AudioClip> music = shipped.Load<AudioClip>("Sounds/music_ingame");
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->streamed());
  EXPECT_GT(music->length(), AudioClip::kStreamLongerThan);
}

TEST(AudioClip, TheLoaderSharesOneClipPerPathAndNamesItAfterTheFile) {
  Assets assets(AudioFixtures().parent_path());
  RegisterAudioClipLoader(assets);
  const Asset<AudioClip> first = assets.Load<AudioClip>("fixtures/tone");
  const Asset<AudioClip> again = assets.Load<AudioClip>("fixtures/tone");
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), again.get());
  // The name is the last part of the path without the folder.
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
    // A new capture for each case, so the count of one line belongs to this file alone.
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
  // Without this, a folder holding no .ogg file would pass with nothing decoded.
  EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace engine::testing
