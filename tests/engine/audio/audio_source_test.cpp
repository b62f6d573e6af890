/*
 * Checks when an audio source counts as playing, where it stands in its clip and which events it
 * sends to the output. Time passes only when a test steps the world, so positions and endings are
 * exact and no sound device is needed. Most tests use the fixture's world, whose capturing output
 * records every event. The quarter-second tone ends within two steps of an eighth of a second, and
 * the other timings build on that.
 */
#include <gtest/gtest.h>

#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::testing {
namespace {

using Kind = AudioEventKind;

// Steps of 1/8 s add up exactly, so the tone (0.24997 s) ends within its second step.
constexpr double kStep = 0.125;

TEST(AudioSource, PlaysForTheClipsLengthOnTheGameClockAndThenStops) {
  AudioWorld w;
  w.source->Play();
  EXPECT_TRUE(w.source->isPlaying());
  w.Step(kStep);
  EXPECT_TRUE(w.source->isPlaying());
  EXPECT_NEAR(w.source->time(), 0.125, 1e-6);
  w.Step(kStep);
  EXPECT_FALSE(w.source->isPlaying());
  // The position goes back to zero at the end and does not stay at the clip's length.
  EXPECT_EQ(w.source->time(), 0);
  EXPECT_EQ(w.capture.Clips(Kind::Play), std::vector<std::string>{"tone"});
  EXPECT_EQ(w.capture.Clips(Kind::Finish), std::vector<std::string>{"tone"});
  EXPECT_EQ(w.capture.liveVoices(), 0u);
}

TEST(AudioSource, TimingIsTheSameInSilence) {
  // No output installed over the fixture's: a second world plays through the silent default.
  World world;
  world.CreateScene("Silent", 0);
  world.Frame(0);
  Ref<AudioSource> source = world.CreateObject("speaker").AddComponent<AudioSource>();
  source->SetClip(ToneClip());
  source->SetPitch(0.5f);  // half speed: twice as long
  source->Play();
  double now = 0;
  // Three steps are 0.375 s of game time but, at half pitch, 0.1875 s of the clip. The fourth
  // brings it to 0.25 s, just past the end.
  for (int i = 0; i < 3; ++i) world.Frame(now += kStep);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.1875, 1e-6);
  world.Frame(now + kStep);
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, ALoopWrapsAroundAndPlaysUntilStopped) {
  AudioWorld w;
  w.source->SetLoop(true);
  w.source->Play();
  w.Steps(5, kStep);  // 0.625 s
  EXPECT_TRUE(w.source->isPlaying());
  // Two whole rounds are taken off: 0.625 - 2 * 0.24998 leaves about 0.125 s into the third.
  EXPECT_NEAR(w.source->time(), 0.625 - 2 * ToneClip()->length(), 1e-5);
  w.source->Stop();
  EXPECT_FALSE(w.source->isPlaying());
  EXPECT_EQ(w.capture.Clips(Kind::Stop), std::vector<std::string>{"tone"});
  // A loop that is stopped reports Stop alone; going round its end is not a finish.
  EXPECT_TRUE(w.capture.Clips(Kind::Finish).empty());
}

TEST(AudioSource, ADelayedPlayCountsAsPlayingAndStartsItsVoiceWhenTheDelayRunsOut) {
  AudioWorld w;
  w.source->PlayDelayed(0.3f);
  w.Steps(2, kStep);  // 0.25 s: still waiting
  EXPECT_TRUE(w.source->isPlaying());
  EXPECT_EQ(w.source->time(), 0);
  EXPECT_TRUE(w.capture.events().empty());
  w.Step(kStep);  // 0.375 s: 0.075 s into the clip
  ASSERT_EQ(w.capture.events().size(), 1u);
  EXPECT_EQ(w.capture.events()[0].kind, Kind::Play);
  // The voice starts on the first frame after the delay, at 0.375 s and not at 0.3 s, but the
  // position makes up for the 0.075 s that had already passed.
  EXPECT_DOUBLE_EQ(w.capture.events()[0].time, 0.375);
  EXPECT_NEAR(w.source->time(), 0.075, 1e-6);
  w.Steps(2, kStep);
  EXPECT_FALSE(w.source->isPlaying());
}

// A source paused by itself does not count as playing, unlike one held by the listener's pause.
// The four steps in between, half a second, would have ended the tone if they counted.
TEST(AudioSource, PauseHoldsTimeUntilUnPause) {
  AudioWorld w;
  w.source->Play();
  w.Step(kStep);
  w.source->Pause();
  EXPECT_FALSE(w.source->isPlaying());
  EXPECT_TRUE(w.source->isPaused());
  w.Steps(4, kStep);
  EXPECT_NEAR(w.source->time(), 0.125, 1e-6);
  w.source->UnPause();
  EXPECT_TRUE(w.source->isPlaying());
  w.Step(kStep);
  EXPECT_FALSE(w.source->isPlaying());
  std::vector<Kind> kinds;
  for (const AudioEvent& e : w.capture.events()) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume, Kind::Finish}));
}

TEST(AudioSource, TheListenersPauseHoldsEverySourceWhichStillCountsAsPlaying) {
  AudioWorld w;
  w.source->Play();
  // The listener's state is shared by all sources and outlives a world; the fixture's destructor
  // sets it back for the tests that follow.
  AudioListener::SetPause(true);
  EXPECT_TRUE(w.capture.listenerPaused());
  w.Steps(4, kStep);
  EXPECT_TRUE(w.source->isPlaying());
  EXPECT_EQ(w.source->time(), 0);
  AudioListener::SetPause(false);
  w.Steps(2, kStep);
  EXPECT_FALSE(w.source->isPlaying());
}

TEST(AudioSource, VoicesCarryTheVolumeMutedAndScaled) {
  AudioWorld w;
  w.source->SetVolume(0.8f);
  w.source->Play();
  w.source->PlayOneShot(ToneClip(), 0.5f);
  w.source->SetMute(true);
  w.source->Stop();
  ASSERT_EQ(w.capture.events().size(), 4u);
  EXPECT_FLOAT_EQ(w.capture.events()[0].volume, 0.8f);
  // A one-shot's own scale is multiplied with the source's volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(w.capture.events()[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(w.capture.events()[2].volume, 0.0f);  // stopped while muted
  EXPECT_EQ(w.capture.events()[3].kind, Kind::Stop);
}

TEST(AudioSource, AOneShotPlaysOverTheClipAndKeepsTheSourcePlayingUntilItEnds) {
  AudioWorld w;
  w.source->Play();
  w.Step(kStep);
  w.source->PlayOneShot(ToneClip());
  w.Step(kStep);  // the clip ends, the one-shot is half way
  EXPECT_TRUE(w.source->isPlaying());
  // The position is that of the main clip only, so it reads zero while the one-shot is still
  // sounding. That one began at 0.125 s and ends just before 0.375 s.
  EXPECT_EQ(w.source->time(), 0);
  w.Step(kStep);
  EXPECT_FALSE(w.source->isPlaying());
  EXPECT_EQ(w.capture.Clips(Kind::Finish), (std::vector<std::string>{"tone", "tone"}));
}

TEST(AudioSource, PlayAgainRestartsAndANewClipStops) {
  AudioWorld w;
  w.source->Play();
  w.Step(kStep);
  w.source->Play();
  EXPECT_EQ(w.source->time(), 0);
  w.source->SetClip({});
  EXPECT_FALSE(w.source->isPlaying());
  // One stop comes from playing again, which ends the old voice first, and one from taking the
  // clip away.
  EXPECT_EQ(w.capture.Clips(Kind::Stop).size(), 2u);
  w.source->Play();  // no clip: nothing to play
  EXPECT_FALSE(w.source->isPlaying());
}

TEST(AudioSource, DeactivatingStopsAndEnablingPlaysOnAwake) {
  AudioWorld w;
  w.source->SetLoop(true);
  w.source->Play();
  w.speaker->SetActive(false);
  EXPECT_FALSE(w.source->isPlaying());
  EXPECT_EQ(w.capture.liveVoices(), 0u);
  tests::LogCapture log;
  w.source->Play();  // a disabled source cannot play
  EXPECT_FALSE(w.source->isPlaying());
  EXPECT_TRUE(log.Contains("speaker: a disabled audio source cannot play"));
  w.speaker->SetActive(true);  // playOnAwake is on by default
  EXPECT_TRUE(w.source->isPlaying());
  // Enabling starts the source only through this flag, so with it off the source stays silent even
  // though it still has its clip.
  w.source->SetPlayOnAwake(false);
  w.source->SetEnabled(false);
  w.source->SetEnabled(true);
  EXPECT_FALSE(w.source->isPlaying());
}

TEST(AudioSource, GoingToTheBackgroundPausesItsVoices) {
  AudioWorld w;
  w.source->Play();
  w.world.SetBackground(true, w.now);
  // The clock moves on by the ten seconds away, so the next step continues from there. Had they
  // counted, the tone would have ended, and a Finish would follow the Resume.
  w.world.SetBackground(false, w.now += 10);
  std::vector<Kind> kinds;
  for (const AudioEvent& e : w.capture.events()) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume}));
  w.Step(kStep);
  EXPECT_NEAR(w.source->time(), 0.125, 1e-6);  // the time away counts for nothing
}

}  // namespace
}  // namespace engine::testing
