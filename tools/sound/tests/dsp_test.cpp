/*
 * Checks the signal-processing blocks by measuring what comes out, mostly against values that can
 * be worked out by hand. Steady tones from one_second() and filtered_gain_db() feed the level,
 * pitch, filter and loudness checks, while ramps, bursts and an impulse show what the clip and
 * room functions do to single frames. Each test builds its own signals, so the tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dsp/envelope.h"
#include "dsp/filter.h"
#include "dsp/levels.h"
#include "dsp/loudness.h"
#include "dsp/oscillator.h"
#include "dsp/reverb.h"
#include "music/sequencer.h"

namespace synth {
namespace {

Clip one_second(Wave wave, double hz) {
  Oscillator osc(wave);
  Clip clip{{Mono(kSampleRate)}};
  for (auto& s : clip.channels[0]) s = osc.next(hz);
  return clip;
}

// Counts sign changes in both directions, so a tone gives two per cycle. Zero counts as positive:
// a sample of exactly 0 between -0.1 and 0.1 adds one crossing, not two.
int zero_crossings(const Mono& samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++count;
  return count;
}

TEST(Oscillator, WavesHaveTheirLevelPitchAndNoOffset) {
  struct Case {
    Wave wave;
    double rms;
  };
  for (const auto& c : {Case{Wave::sine, std::sqrt(0.5)}, Case{Wave::square, 1.0},
                        Case{Wave::saw, 1.0 / std::sqrt(3.0)}, Case{Wave::triangle, 1.0 / std::sqrt(3.0)}}) {
    SCOPED_TRACE(static_cast<int>(c.wave));
    const Clip clip = one_second(c.wave, 441.0);
    EXPECT_NEAR(rms(clip), c.rms, 0.03);
    // 441 cycles in one second cross zero 882 times. The slack of 2 covers a crossing that falls
    // on the first or last frame and has no neighbour to be compared with.
    EXPECT_NEAR(zero_crossings(clip.channels[0]), 882, 2);
    double mean = 0.0;
    for (float s : clip.channels[0]) mean += s;
    EXPECT_NEAR(mean / kSampleRate, 0.0, 0.01);
  }
  Oscillator narrow(Wave::square);
  double mean = 0.0;
  // A square of +1 and -1 that is high for 0.3 of its cycle would average 0.3 - 0.7 = -0.4, so a
  // mean near zero requires that offset to be taken out.
  for (int i = 0; i < kSampleRate; ++i) mean += narrow.next(441.0, 0.3);
  EXPECT_NEAR(mean / kSampleRate, 0.0, 0.01);
}

// Gain of a filter for a steady sine. The output RMS is divided by sqrt(0.5), the RMS of a
// full-scale sine, so 0 dB means unchanged and half the amplitude reads about -6 dB.
double filtered_gain_db(double hz, const std::function<float(float)>& filter) {
  Oscillator osc(Wave::sine);
  double sum = 0.0;
  const int frames = kSampleRate / 2, settling = frames / 2;
  for (int i = 0; i < frames; ++i) {
    const float y = filter(osc.next(hz));
    if (i >= settling) sum += static_cast<double>(y) * y;  // skip the settling half
  }
  return to_db(std::sqrt(sum / (frames - settling)) / std::sqrt(0.5));
}

TEST(Filter, PassesAndStopsTheRightBands) {
  struct Case {
    const char* name;
    // A factory rather than a filter: the lambda it returns holds the filter state in its capture,
    // so each call to make() starts from fresh state and the pass-band run can't colour the
    // stop-band run.
    std::function<std::function<float(float)>()> make;
    double pass_hz, stop_hz, stop_below_db;
  };
  const Case cases[] = {
      {"one-pole low 500", [] { return [f = OnePole(500.0)](float x) mutable { return f.lowpass(x); }; },
       50.0, 8000.0, -20.0},
      {"one-pole high 2k", [] { return [f = OnePole(2000.0)](float x) mutable { return f.highpass(x); }; },
       15000.0, 100.0, -20.0},
      {"svf low 1k", [] { return [f = Svf()](float x) mutable { return f.lowpass(x, 1000.0); }; }, 100.0,
       10000.0, -35.0},
      {"svf high 1k", [] { return [f = Svf()](float x) mutable { return f.highpass(x, 1000.0); }; }, 10000.0,
       100.0, -35.0},
      {"svf band 2k", [] { return [f = Svf()](float x) mutable { return f.bandpass(x, 2000.0, 2.0); }; },
       2000.0, 200.0, -18.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(filtered_gain_db(c.pass_hz, c.make()), -1.5);
    EXPECT_LT(filtered_gain_db(c.stop_hz, c.make()), c.stop_below_db);
  }
}

TEST(Loudness, WeightingFavoursPresenceAndIgnoresDeepBass) {
  // Gain of the weighting at a frequency, relative to its gain at 500 Hz.
  const auto weighted_db = [](double hz) { return average_loudness_db(one_second(Wave::sine, hz)); };
  const double mid = weighted_db(500.0);
  EXPECT_NEAR(mid, to_db(std::sqrt(0.5)), 0.75);  // the shelf dips the mids slightly
  EXPECT_NEAR(weighted_db(8000.0) - mid, 4.0, 0.7);
  EXPECT_LT(weighted_db(20.0) - mid, -6.0);
  // The momentary measure finds a short loud burst inside a long quiet clip.
  Clip quiet = one_second(Wave::sine, 500.0);
  apply_gain(quiet, 0.01);
  // Multiplying by 100 undoes the gain of 0.01, so for 0.4 s the tone is back at the level that
  // gave `mid`. An average over the whole second would read clearly lower.
  for (std::size_t i = 20000; i < 20000 + seconds_to_frames(0.4); ++i) quiet.channels[0][i] *= 100.0f;
  EXPECT_NEAR(momentary_loudness_db(quiet), mid, 0.5);
}

TEST(Envelope, AdsrRisesHoldsAndReleasesWithoutSteps) {
  // level() takes the time since the note began and the time at which the key is let go, so 1.0 +
  // tail() is the end of the release.
  const Adsr env{0.01, 0.05, 0.5, 0.08};
  EXPECT_DOUBLE_EQ(env.level(0.0, 1.0), 0.0);
  EXPECT_NEAR(env.level(0.01, 1.0), 1.0, 1e-9);
  EXPECT_NEAR(env.level(0.9, 1.0), 0.5, 1e-3);
  EXPECT_LT(env.level(1.0 + env.tail(), 1.0), 1e-4);
  // Released early (mid-attack) or late, the level must not jump when the gate closes.
  for (double gate : {0.004, 0.03, 0.5}) {
    SCOPED_TRACE(gate);
    EXPECT_NEAR(env.level(gate - 1e-6, gate), env.level(gate + 1e-6, gate), 1e-3);
  }
}

TEST(Levels, FadesTrimAndWindowedLoudness) {
  Clip clip{{Mono(kSampleRate, 0.0f)}};
  for (std::size_t i = 0; i < 4410; ++i) clip.channels[0][i] = 0.5f;  // 0.1 s burst, then silence
  EXPECT_NEAR(loudest_window_rms(clip, 0.1), 0.5, 1e-6);
  // A tenth of the second holds 0.5 and the rest is silent: sqrt(0.25 * 0.1) = 0.158.
  EXPECT_NEAR(rms(clip), 0.5 * std::sqrt(0.1), 1e-3);

  // The silence after the burst goes except for 0.01 s: 4410 + 441 = 4851 frames remain.
  trim_tail(clip, -60.0, 0.01);
  EXPECT_EQ(clip.frames(), 4410u + seconds_to_frames(0.01));

  Clip steady{{Mono(4410, 0.5f)}};
  fade_edges(steady, 0.005, 0.005);
  EXPECT_EQ(steady.channels[0].front(), 0.0f);
  EXPECT_LT(std::fabs(steady.channels[0].back()), 1e-3f);
  // A straight fade over some 220 frames moves about 0.5 / 220 = 0.0023 a frame, so the limit
  // leaves room for a curved one but not for a sudden cut.
  EXPECT_LT(largest_step(steady), 0.01);
}

TEST(Levels, RotatingALoopToAQuietStartKeepsTheCycle) {
  Clip loop{{Mono(1000), Mono(1000)}};
  for (std::size_t i = 0; i < 1000; ++i) {
    // A rising ramp gives every frame its own value, so a rotation that is off by even one frame
    // shows up below.
    loop.channels[0][i] = 0.5f + static_cast<float>(i) / 2000.0f;
    loop.channels[1][i] = loop.channels[0][i];
  }
  // The one quiet frame sits 10 frames before the seam, inside the 20-frame range passed below, so
  // it is found only by looking back across the loop point.
  loop.channels[0][990] = loop.channels[1][990] = 0.001f;
  const Clip before = loop;
  rotate_to_quiet_start(loop, 20.0 / kSampleRate);
  EXPECT_EQ(loop.channels[0].front(), 0.001f);
  // Frame 0 now comes from 990 and frame 10 from the old frame 0. The quiet frame was checked on
  // the left and the cycle is checked on the right, so both channels must turn by the same amount.
  for (std::size_t i = 0; i < 1000; ++i) EXPECT_EQ(loop.channels[1][i], before.channels[1][(990 + i) % 1000]);
}

TEST(Levels, SoftLimitBendsOnlyPeaksAndStaysUnderTheCeiling) {
  Clip ramp{{Mono(2001)}};
  // Runs from -1 to 1 in steps of 0.001, covering both signs, the untouched middle up to 0.5 and
  // peaks well over the 0.7 ceiling.
  for (std::size_t i = 0; i < ramp.frames(); ++i)
    ramp.channels[0][i] = static_cast<float>(i) / 1000.0f - 1.0f;
  const Clip original = ramp;
  soft_limit(ramp, 0.5, 0.7);
  for (std::size_t i = 0; i < ramp.frames(); ++i) {
    const float x = original.channels[0][i], y = ramp.channels[0][i];
    if (std::fabs(x) <= 0.5f) {
      EXPECT_EQ(y, x);
    }
    EXPECT_LT(std::fabs(y), 0.7f);
    EXPECT_EQ(std::signbit(y), std::signbit(x));
    if (i > 0) {
      EXPECT_GE(y, ramp.channels[0][i - 1]);  // still rising: no fold-over
    }
  }
}

TEST(Reverb, AnImpulseRingsAfterThePreDelayAndDies) {
  Stereo impulse(seconds_to_frames(3.0));
  impulse.left[0] = impulse.right[0] = 1.0f;
  const Stereo wet = reverberate(impulse, RoomSettings{0.7, 0.4, 0.02, 200.0});
  // Sums both sides over a half-open range of frames. The last range ends at 3.0 s, so the wet
  // signal must be at least as long as the input.
  auto energy = [&](double from, double to) {
    double sum = 0.0;
    for (std::size_t i = seconds_to_frames(from); i < seconds_to_frames(to); ++i)
      sum += wet.left[i] * wet.left[i] + wet.right[i] * wet.right[i];
    return sum;
  };
  // Compared with exactly zero: nothing at all may sound before the 0.02 s pre-delay, with 1 ms
  // left as margin.
  EXPECT_EQ(energy(0.0, 0.019), 0.0);
  EXPECT_GT(energy(0.02, 0.5), 0.0);
  EXPECT_GT(energy(0.02, 0.5), 100.0 * energy(2.5, 3.0));
  EXPECT_NE(wet.left, wet.right);  // the two sides differ, which gives width
}

TEST(Reverb, APeriodicRoomJoinsItselfAtTheLoopPoint) {
  // A burst right before the loop point: its tail must continue at the start.
  Stereo period(kSampleRate);
  for (std::size_t i = period.frames() - 2000; i < period.frames(); ++i)
    period.left[i] = period.right[i] = sine_at(440.0 * frame_to_seconds(i));
  const Stereo wet = periodic_room(period, RoomSettings{});
  // Frame 1000 lies where the input is silent, so sound there can only be the tail of the burst
  // carried over the seam.
  EXPECT_GT(std::fabs(wet.left[1000]), 1e-4f);

  // It must match the steady state of the room fed the loop over and over.
  const std::size_t n = period.frames();
  Stereo repeated(4 * n);
  for (std::size_t i = 0; i < repeated.frames(); ++i) {
    repeated.left[i] = period.left[i % n];
    repeated.right[i] = period.right[i % n];
  }
  const Stereo steady = reverberate(repeated, RoomSettings{});
  float worst = 0.0f;
  // Compares with the fourth pass, from frame 3 * n on, when three earlier passes have filled the
  // room. The first pass would lack the tail coming in from the one before.
  for (std::size_t i = 0; i < n; ++i)
    worst = std::max({worst, std::fabs(wet.left[i] - steady.left[3 * n + i]),
                      std::fabs(wet.right[i] - steady.right[3 * n + i])});
  EXPECT_LT(worst, 1e-3f);
}

}  // namespace
}  // namespace synth
