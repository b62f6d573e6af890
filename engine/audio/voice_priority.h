// Who gives way when an output has no voice left for a new sound: the least important voice playing, when
// it matters less than the new one (a higher priority matters more), and the oldest of them when several
// tie; otherwise the new sound goes unheard and what plays goes on.
#pragma once

#include <utility>

#include "engine/platform/audio_out.h"

namespace engine {

// The voice among [first, last) that gives way to a new voice of `priority`, or `last` when none does.
// `key` gives a voice's priority and id; ids grow as voices start, so the smaller id is the older voice.
template <class It, class Key>
It VoiceGivingWay(It first, It last, int priority, Key key) {
  It chosen = last;
  std::pair<int, VoiceId> least{priority, 0};
  for (; first != last; ++first) {
    const std::pair<int, VoiceId> candidate = key(*first);
    if (candidate.first >= priority) continue;
    if (chosen == last || candidate < least) {
      chosen = first;
      least = candidate;
    }
  }
  return chosen;
}

}  // namespace engine
