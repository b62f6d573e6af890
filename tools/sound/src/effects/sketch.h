#pragma once
// Small helpers for composing effects out of voices and raw layers.
#include "core/audio.h"
#include "dsp/reverb.h"
#include "instruments/instruments.h"

namespace synth {

// Adds `sound * gain` into `out` starting `at_seconds` in.
void place(Mono& out, const Mono& sound, double at_seconds, float gain);

// Plays one voice note into `out`.
void play_note(Mono& out, Mono (*voice)(const NoteSpec&), const char* note_name, double at_seconds,
               double gate_seconds, float gain, float velocity = 1.0f);

// The dry sound plus `wet` of a room, with `tail_seconds` added for the room to ring out.
Mono with_room(const Mono& dry, const RoomSettings& room, float wet, double tail_seconds);

}  // namespace synth
