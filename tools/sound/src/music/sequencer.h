#pragma once
// Plays parts (lists of note events) through a voice into a stereo mix.
#include <functional>
#include <vector>

#include "core/audio.h"
#include "dsp/reverb.h"
#include "instruments/instruments.h"
#include "music/grid.h"

namespace synth {

using Voice = std::function<Mono(const NoteSpec&)>;

struct Tempo {
  double bpm = 120.0;

  double seconds(double beats) const { return beats * 60.0 / bpm; }
  std::size_t frame(double beats) const { return seconds_to_frames(seconds(beats)); }
};

// Where parts go: the dry mix and a send bus that feeds the room.
struct Bus {
  Stereo dry;
  Stereo send;

  explicit Bus(std::size_t frames = 0) : dry(frames), send(frames) {}
};

// Written in braces as {gain, pan, send}; the rest is set by name where it matters.
struct PartMix {
  float gain = 1.0f;
  float pan = 0.0f;
  float send = 0.2f;  // share of the part that also goes to the room
  // Semitones added to every note (for doubling a line an octave up, say).
  int transpose = 0;
  // Fraction of each note's grid length that the key is held (legato 1.0, staccato lower).
  double gate_fraction = 0.9;
  // Seconds between the notes of a chord struck together, as a hand strums strings.
  double strum = 0.0;
};

// Renders every event and adds it to the bus. With `wrap` the bus is one loop period and
// tails that run past its end continue from the start; without it the bus grows.
// `seed` is mixed with the event index so repeated drum hits differ slightly.
void play_part(Bus& bus, const std::vector<NoteEvent>& events, const Voice& voice, const Tempo& tempo,
               const PartMix& part, bool wrap, std::uint64_t seed);

// Dry mix plus the room's answer to the send bus. With `wrap` the room is run as a
// steady loop (see periodic_room); otherwise both buses get `tail_seconds` of silence
// appended first so the room can ring out.
Stereo mix_down(Bus& bus, const RoomSettings& room, bool wrap, double tail_seconds = 0.0);

// The room's wet answer to a signal that repeats forever, one period of it.
Stereo periodic_room(const Stereo& send, const RoomSettings& room);

}  // namespace synth
