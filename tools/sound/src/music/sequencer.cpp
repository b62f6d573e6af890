/*
 * Renders note events through a voice, places them on a dry and a send bus, and combines the two
 * with a room effect. Parts are added to the bus first and the mix is made last, with the same
 * wrap choice for both steps.
 */
#include "music/sequencer.h"

#include <algorithm>

#include "dsp/mix.h"
#include "music/pitch.h"

namespace synth {

void play_part(Bus& bus, const std::vector<NoteEvent>& events, const Voice& voice, const Tempo& tempo,
               const PartMix& part, bool wrap, std::uint64_t seed) {
  int string_in_chord = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const NoteEvent& event = events[i];
    // Counts neighbours with an equal start, so the notes of a chord must be adjacent. With a
    // strum of 0.02 the third note begins 0.04 seconds late.
    string_in_chord = (i > 0 && events[i - 1].start == event.start) ? string_in_chord + 1 : 0;
    NoteSpec spec;
    spec.hz = midi_to_hz(event.midi + part.transpose);
    spec.gate = tempo.seconds(event.length) * part.gate_fraction;
    spec.velocity = event.velocity;
    // Gives each event its own noise yet repeats exactly between runs: seed 2, event 3 gives
    // 2000009.
    spec.seed = seed * 1000003u + i;
    const Mono sound = voice(spec);
    const std::size_t at = tempo.frame(event.start) + seconds_to_frames(part.strum * string_in_chord);
    const auto place = wrap ? add_wrapped : add_panned;
    place(bus.dry, sound, at, part.gain, part.pan);
    if (part.send > 0.0f) place(bus.send, sound, at, part.gain * part.send, part.pan);
  }
}

Stereo periodic_room(const Stereo& send, const RoomSettings& room) {
  // Run the room over the loop repeated until any tail from the first pass has died
  // away, and keep the last pass: it is the steady state, so it joins itself seamlessly.
  constexpr double kLongestRing = 8.0;  // seconds; every room here is below -60 dB by then
  const std::size_t period = send.frames();
  if (period == 0) return Stereo();
  // Rounds the ring time up to whole loops and adds one for the kept pass: a 3-second loop runs 3
  // + 1 = 4 times.
  const std::size_t passes = 1 + (seconds_to_frames(kLongestRing) + period - 1) / period;
  // One reverb serves all passes, so each starts with the previous tail still ringing; later
  // passes overwrite the result.
  Reverb reverb(room);
  Stereo result(period);
  for (std::size_t pass = 0; pass < passes; ++pass)
    for (std::size_t i = 0; i < period; ++i)
      reverb.process(send.left[i], send.right[i], result.left[i], result.right[i]);
  return result;
}

// Resizes the caller's bus, so a second call without wrap would lengthen it again.
Stereo mix_down(Bus& bus, const RoomSettings& room, bool wrap, double tail_seconds) {
  if (!wrap) {
    // Silence added to both buses gives the reverb tail room to ring out; a loop keeps its length
    // instead.
    const std::size_t frames = bus.dry.frames() + seconds_to_frames(tail_seconds);
    for (Stereo* s : {&bus.dry, &bus.send}) {
      s->left.resize(frames, 0.0f);
      s->right.resize(frames, 0.0f);
    }
  }
  if (bus.send.frames() != bus.dry.frames()) {
    bus.send.left.resize(bus.dry.frames(), 0.0f);
    bus.send.right.resize(bus.dry.frames(), 0.0f);
  }
  const Stereo wet = wrap ? periodic_room(bus.send, room) : reverberate(bus.send, room);
  Stereo out = bus.dry;
  add_stereo(out, wet, 1.0f);
  return out;
}

}  // namespace synth
