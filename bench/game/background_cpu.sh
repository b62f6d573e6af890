#!/usr/bin/env bash
# The game's share of a core while its window is minimised: starts the built game on a virtual X display,
# lets it settle, minimises its window and reads the process's CPU time over a span of seconds.
#   bench/game/background_cpu.sh [build/release/tozzle] [seconds]
set -euo pipefail
game=${1:-build/release/tozzle}
seconds=${2:-10}
[ -x "$game" ] || { echo "background_cpu: no game at $game (build it first)" >&2; exit 2; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "background_cpu: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 2; }
done

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x2000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
data=$(mktemp -d)
cleanup() { kill "${pid:-}" "$xvfb" 2>/dev/null || true; rm -rf "$data"; }
trap cleanup EXIT
sleep 1

DISPLAY=$display "$game" --data-dir "$data" >/dev/null 2>&1 &
pid=$!
sleep 4
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks=$(getconf CLK_TCK)

measure() {  # the share of one core over $seconds, in percent
  local before after
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / t / s }'
}

echo "background_cpu: $game on Xvfb $display (Mesa llvmpipe), over $seconds s"
echo "  playing (window shown)   $(measure) % of a core"
window=$(DISPLAY=$display xdotool search --pid "$pid" | head -1)
[ -n "$window" ] || { echo "background_cpu: the game opened no window" >&2; exit 1; }
# A bare X display has no window manager to minimise with; unmapping hides the window, which the game takes
# the same way (both send it to the background).
DISPLAY=$display xdotool windowunmap "$window"
sleep 1
echo "  minimised                $(measure) % of a core"
