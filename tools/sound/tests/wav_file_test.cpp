/*
 * Checks WAV writing and reading through real files in a temporary directory that is created
 * before each test and deleted after it. One test writes clips and reads them back to compare
 * samples; the other feeds in malformed files and clips and inspects the exception text.
 */
#include "core/wav_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

class WavFileTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "synth_wav_test";
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path write_bytes(const std::string& name, const std::string& bytes) {
    auto path = dir / name;
    // The temporary stream is destroyed at the end of this statement, so the bytes are flushed and
    // closed before a caller reads the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(WavFileTest, RoundTripKeepsSamplesWithinDitherAndSilenceExact) {
  for (int channels : {1, 2}) {
    Clip clip;
    for (int c = 0; c < channels; ++c) clip.channels.push_back({0.0f, 0.5f, -0.25f, 0.999f, -1.0f, 0.0f});
    // Makes the stereo channels differ at frame 1 (0.5 against 0.125), so swapped or duplicated
    // channels fail the comparison.
    clip.channels.back()[1] = 0.125f;
    std::string name = std::to_string(channels);
    name += "ch.wav";
    const auto path = dir / name;
    write_wav(path, clip);
    const auto back = read_wav(path);
    EXPECT_EQ(back.sample_rate, kSampleRate);
    // Must be fatal, because the loops below index the channels read back.
    ASSERT_EQ(back.clip.channels.size(), clip.channels.size());
    for (std::size_t c = 0; c < clip.channels.size(); ++c)
      for (std::size_t i = 0; i < clip.frames(); ++i)
        EXPECT_NEAR(back.clip.channels[c][i], clip.channels[c][i], 2.0 / 32767.0) << c << ' ' << i;
    // Zero samples must return exactly: noise on silence would pass the tolerance above but fails
    // here.
    EXPECT_EQ(back.clip.channels[0].front(), 0.0f);
    EXPECT_EQ(back.clip.channels[0].back(), 0.0f);
  }
}

TEST_F(WavFileTest, BadFilesAndClipsGiveErrorsNamingTheFile) {
  const auto expect_error = [](auto&& action, const std::string& file, const std::string& cause) {
    try {
      action();
      ADD_FAILURE() << "no error for " << file;
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(file), std::string::npos) << message;
      EXPECT_NE(message.find(cause), std::string::npos) << message;
    }
  };
  expect_error([&] { read_wav(dir / "missing.wav"); }, "missing.wav", "cannot open");
  const auto text = write_bytes("text.wav", "hello, this is not audio");
  expect_error([&] { read_wav(text); }, "text.wav", "not a RIFF/WAVE file");
  // The explicit length 22 keeps the embedded zero bytes. The fmt chunk declares 16 bytes but only
  // 2 follow.
  const auto cut = write_bytes("cut.wav", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0", 22));
  expect_error([&] { read_wav(cut); }, "cut.wav", "runs past the end");

  Clip ragged{{Mono(4), Mono(3)}};
  expect_error([&] { write_wav(dir / "ragged.wav", ragged); }, "ragged.wav", "channels differ");
  expect_error([&] { write_wav(dir / "empty.wav", Clip{}); }, "empty.wav", "one or two channels");
}

}  // namespace
}  // namespace synth
