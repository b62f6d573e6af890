// What each kind of tween does to its target. Internal to the tween module.
#pragma once

#include "engine/tween/tween_record.h"

namespace engine::tween_detail {

// Whether the tween's target, or the setter of a value tween, is gone.
bool TargetGone(const Record& record);
// Takes the start values from the target, resolves relative ends and speeds, and lays out paths and shakes.
void Begin(Record& record);
// Draws a shake's offsets when it is made, so that starting it allocates nothing.
void LayOutShake(Record& record);
// Sets the target to the value at eased progress `e` (0 at the start, 1 at the end).
void Apply(Record& record, float e);
// Puts the target on a path point: 0 is the start, k the k-th waypoint.
void PlaceOnPath(Record& record, size_t point);

}  // namespace engine::tween_detail
