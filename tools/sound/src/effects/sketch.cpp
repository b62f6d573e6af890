/*
 * Builds effects in layers: play_note renders a voice and passes it to place, which adds it to the
 * growing clip, and with_room then adds a reverb to a finished dry mix.
 */
#include "effects/sketch.h"

#include "dsp/mix.h"
#include "music/pitch.h"

namespace synth {

void place(Mono& out, const Mono& sound, double at_seconds, float gain) {
  add(out, sound, seconds_to_frames(at_seconds), gain);
}

void play_note(Mono& out, Mono (*voice)(const NoteSpec&), const char* note_name, double at_seconds,
               double gate_seconds, float gain, float velocity) {
  NoteSpec spec;
  spec.hz = midi_to_hz(parse_note(note_name));
  spec.gate = gate_seconds;
  spec.velocity = velocity;
  // Derived from the start frame, so a rerun gets the same seeds while notes starting on different
  // frames get different ones; a note at 0 s gets 17.
  spec.seed = static_cast<std::uint64_t>(seconds_to_frames(at_seconds)) + 17u;
  place(out, voice(spec), at_seconds, gain);
}

Mono with_room(const Mono& dry, const RoomSettings& room, float wet, double tail_seconds) {
  Stereo padded(dry.size() + seconds_to_frames(tail_seconds));
  std::copy(dry.begin(), dry.end(), padded.left.begin());
  std::copy(dry.begin(), dry.end(), padded.right.begin());
  const Stereo answer = reverberate(padded, room);
  Mono out(padded.frames());
  // The 0.5 averages both sides of the room back to mono.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = padded.left[i] + wet * 0.5f * (answer.left[i] + answer.right[i]);
  return out;
}

}  // namespace synth
