/*
 * Plays clips through an OpenAlOut on a loopback device and judges the samples it hands back, so
 * no sound card is needed. A test starts voices, pulls frames with Render, and then looks at Peak
 * or at the number of busy voices. Voices move on only as frames are rendered, so the number of
 * frames asked for is the test's clock. The last test alone opens the ordinary output instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/audio/openal_out.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::testing {
namespace {

// OpenAL ramps a gain change over its first frames; levels are read after them.
constexpr int kRampFrames = 1024;
// Frames per second: rendering kRate frames plays one second, kRate / 10 a tenth (4410 frames).
constexpr int kRate = 44100;

// Null when there is no device. ADD_FAILURE records the failure but does not leave the function,
// so callers must test the result before using it.
std::unique_ptr<OpenAlOut> Loopback() {
  auto out = OpenAlOut::OpenLoopback(kRate);
  if (!out) ADD_FAILURE() << "OpenAL has no loopback device";
  return out;
}

// The samples are interleaved stereo, two floats to a frame: 4096 frames fill 8192 floats.
std::vector<float> Render(OpenAlOut& out, int frames) {
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  out.Render(samples.data(), frames);
  return samples;
}

// The loudest sample after the ramp.
float Peak(const std::vector<float>& samples) {
  float peak = 0;
  // Skips 1024 * 2 = 2048 floats. A buffer of 1024 frames or fewer would give 0 and pass for
  // silence, so callers must render more than that.
  for (size_t i = size_t{kRampFrames} * 2; i < samples.size(); ++i)
    peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

// Opens a new output on every call, so two renders share no voices or playing position. An empty
// result means there was no device.
std::vector<float> RenderTone() {
  auto out = Loopback();
  if (!out) return {};
  out->Play(ToneClip().ptr, {}, 0);
  return Render(*out, kRate / 10);
}

TEST(Loopback, RendersAClipAudiblyAndTheSameEveryTime) {
  const std::vector<float> first = RenderTone();
  const std::vector<float> second = RenderTone();
  ASSERT_FALSE(first.empty());
  EXPECT_GT(Peak(first), 0.2f);  // the tone peaks at half scale
  // Compares sample for sample with no tolerance; the check above keeps two empty buffers from
  // passing as equal.
  EXPECT_EQ(first, second);
}

TEST(Loopback, StoppedPausedMutedOrUnheardVoicesRenderSilence) {
  const struct {
    const char* what;
    std::function<void(OpenAlOut&, VoiceId)> act;
  } cases[] = {
      {"stopped", [](OpenAlOut& out, VoiceId v) { out.Stop(v); }},
      {"paused", [](OpenAlOut& out, VoiceId v) { out.Pause(v, true); }},
      {"muted",
       [](OpenAlOut& out, VoiceId v) {
         // Volume 0 with looping kept on, so the voice still plays but cannot be heard.
         out.Change(v, {0, 1, true});
       }},
      {"listener at zero", [](OpenAlOut& out, VoiceId) { out.SetListener(0, false); }},
      {"listener paused", [](OpenAlOut& out, VoiceId) { out.SetListener(1, true); }},
  };
  for (const auto& c : cases) {
    auto out = Loopback();
    if (!out) return;
    // The voice loops, so silence after the action cannot come from the clip simply running out.
    const VoiceId voice = out->Play(ToneClip().ptr, {1, 1, true}, 0);
    ASSERT_NE(voice, 0u);
    // Proves the voice was heard before the action; without this a voice that never sounded would
    // pass.
    EXPECT_GT(Peak(Render(*out, 4096)), 0.2f) << c.what;
    c.act(*out, voice);
    EXPECT_LT(Peak(Render(*out, 4096)), 1e-4f) << c.what;
  }
}

TEST(Loopback, APausedVoiceResumesWhereItWas) {
  auto out = Loopback();
  if (!out) return;
  const VoiceId voice = out->Play(ToneClip().ptr, {}, 0);
  Render(*out, 2048);
  out->Pause(voice, true);
  // If a pause only muted the voice, its position would run past the end during this second and
  // nothing would be left to hear.
  Render(*out, kRate);  // far longer than the clip
  out->Pause(voice, false);
  EXPECT_GT(Peak(Render(*out, 4096)), 0.2f);
}

TEST(Loopback, VoicesComeFromAPoolThatTakesBackFinishedOnes) {
  auto out = Loopback();
  if (!out) return;
  std::vector<VoiceId> voices;
  voices.reserve(OpenAlOut::kMaxVoices);
  for (int i = 0; i < OpenAlOut::kMaxVoices; ++i) voices.push_back(out->Play(ToneClip().ptr, {}, 0));
  EXPECT_EQ(std::count(voices.begin(), voices.end(), 0u), 0);
  EXPECT_EQ(out->Play(ToneClip().ptr, {}, 0), 0u);  // all busy: unheard, no error
  // The voice is free as soon as it is stopped: the next Play succeeds with no frame rendered in
  // between.
  out->Stop(voices[3]);
  EXPECT_NE(out->Play(ToneClip().ptr, {}, 0), 0u);
  Render(*out, kRate / 2);  // every tone ends
  EXPECT_EQ(out->busyVoices(), 0);
  EXPECT_NE(out->Play(ToneClip().ptr, {}, 0), 0u);
}

// The stereo loop fixture, a tenth of a second long, streamed or whole.
std::shared_ptr<AudioClip> StereoLoop(bool streamed) {
  const auto file = AudioFixtures() / "stereo_loop.ogg";
  return streamed ? AudioClip::Stream(file, "stereo_loop") : AudioClip::Decode(file, "stereo_loop");
}

TEST(Loopback, AStreamedClipSoundsAsTheWholeOneLoopedOrNotAndEnds) {
  for (const bool loop : {true, false}) {
    std::vector<float> rendered[2];
    for (const bool streamed : {false, true}) {
      auto out = Loopback();
      if (!out) return;
      // Starts 0.05 s into a clip of 0.1 s, so the first pass is only half a clip and a looped
      // voice has to wrap round to the beginning.
      out->Play(StereoLoop(streamed), {1, 1, loop}, 0.05);
      // The bool serves as the index: 0 holds the whole clip's samples, 1 the streamed one's.
      rendered[streamed] = Render(*out, kRate);  // ten times the clip's length
      EXPECT_EQ(out->busyVoices(), loop ? 1 : 0) << "streamed " << streamed << ", loop " << loop;
    }
    // A voice started part-way in fades in over its first frames; from there on they are the same.
    const auto afterRamp = [](const std::vector<float>& samples) {
      return std::vector<float>(samples.begin() + ptrdiff_t{kRampFrames} * 2, samples.end());
    };
    // Unlooped, about 0.05 s is left, some 2205 frames, and Peak skips 1024 of them. The bound is
    // therefore only "not silent", which also keeps the comparison below from matching two silent
    // buffers.
    EXPECT_GT(Peak(rendered[1]), loop ? 0.1f : 0.0f);
    EXPECT_EQ(afterRamp(rendered[0]), afterRamp(rendered[1])) << "loop " << loop;
  }
}

TEST(Loopback, AStreamedVoicePausesResumesAndStopsAsAWholeOne) {
  auto out = Loopback();
  if (!out) return;
  const VoiceId voice = out->Play(StereoLoop(true), {1, 1, true}, 0);
  Render(*out, 4096);
  out->Pause(voice, true);
  EXPECT_LT(Peak(Render(*out, kRate)), 1e-4f);
  out->Pause(voice, false);
  EXPECT_GT(Peak(Render(*out, 4096)), 0.1f);
  out->Change(voice, {1, 1, false});  // no longer looping: it plays out and ends
  Render(*out, kRate);
  EXPECT_EQ(out->busyVoices(), 0);
  const VoiceId again = out->Play(StereoLoop(true), {1, 1, true}, 0);
  // Stopped before a single frame was rendered, when the stream has only just started.
  out->Stop(again);
  EXPECT_LT(Peak(Render(*out, 4096)), 1e-4f);
  EXPECT_EQ(out->busyVoices(), 0);
}

TEST(Loopback, WithNoVoiceLeftTheOldestOfTheLeastImportantGivesWayToAMoreImportantOne) {
  auto out = Loopback();
  if (!out) return;
  // Muted voices fill the pool without adding sound, which leaves the one heard voice as a marker:
  // silence later on tells that this voice was the one replaced.
  const auto muted = [](int priority) {
    return VoiceSettings{.volume = 0, .loop = true, .priority = priority};
  };
  ASSERT_NE(out->Play(ToneClip().ptr, muted(5), 0), 0u);        // the oldest, but important
  ASSERT_NE(out->Play(ToneClip().ptr, {.loop = true}, 0), 0u);  // the only one heard
  for (int i = 2; i < OpenAlOut::kMaxVoices; ++i) ASSERT_NE(out->Play(ToneClip().ptr, muted(0), 0), 0u);
  EXPECT_EQ(out->Play(ToneClip().ptr, muted(0), 0), 0u) << "no more important than what plays: unheard";
  EXPECT_GT(Peak(Render(*out, 4096)), 0.2f);
  // Priority 3 beats the voices at the lowest priority but not the one at 5. Among the lowest, the
  // heard voice was started first, so it goes, although the voice at 5 is older still. The
  // newcomer is muted too, so it cannot hide the loss.
  EXPECT_NE(out->Play(ToneClip().ptr, muted(3), 0), 0u);
  EXPECT_LT(Peak(Render(*out, 4096)), 1e-4f) << "the heard voice was the oldest of the least important";
  EXPECT_EQ(out->busyVoices(), OpenAlOut::kMaxVoices);
}

TEST(Loopback, AnAudioSourcePlaysThroughIt) {
  auto out = Loopback();
  if (!out) return;
  // Declared after the output and before the world, so on leaving the test the world goes first,
  // then the scope, and the output they use last.
  AudioOutScope scope(*out);
  World world;
  world.CreateScene("Audio", 0);
  world.Frame(0);
  Ref<AudioSource> source = world.CreateObject("speaker").AddComponent<AudioSource>();
  source->SetClip(ToneClip());
  source->Play();
  EXPECT_GT(Peak(Render(*out, 4096)), 0.2f);
  source->Pause();
  EXPECT_LT(Peak(Render(*out, 4096)), 1e-4f);
}

TEST(Loopback, WithoutASoundCardTheOutputIsSilentAfterOneLine) {
  tests::LogCapture log;
  const std::unique_ptr<AudioOut> out = OpenAudioOut();
  ASSERT_TRUE(out);
  // Holds on machines with and without a sound card: an output that is available logs nothing, one
  // that is not logs a single line. Either way the pointer is set.
  EXPECT_EQ(log.lines().size(), out->available() ? 0u : 1u);
}

}  // namespace
}  // namespace engine::testing
