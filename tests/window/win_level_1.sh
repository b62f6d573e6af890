#!/usr/bin/env bash
# Wins level 1 in the real executable: starts it in a virtual X screen with a fresh data folder, clicks the
# cars in the winning order at their window points, and waits for the win to reach the data folder.
#   tests/window/win_level_1.sh [path/to/tozzle]
set -euo pipefail
cd "$(dirname "$0")/../.."

game=${1:-build/release/tozzle}
solution=tests/levels/solutions/NewLevels/Level1.json
width=1080 height=1920

fail() { echo "win_level_1: FAIL: $*" >&2; exit 1; }
[ -x "$game" ] || fail "no executable at $game (build it first)"
[ -f "$solution" ] || fail "no tap order at $solution"
for tool in Xvfb xdotool sqlite3; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done

work=$(mktemp -d)
xvfb_pid='' game_pid=''
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a command every tenth of a second until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Xvfb picks a free display itself and writes its number to the given file descriptor.
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$((width + 64))x$((height + 64))x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  wait_for 10 grep -q . "$work/display" || fail "Xvfb did not start: $(tail -3 "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
  wait_for 10 xdotool getmouselocation || fail "Xvfb did not answer on $DISPLAY"
}

start_game() {
  mkdir -p "$work/data"
  "$game" --data-dir "$work/data" --size "${width}x${height}" --seed 1 >"$work/game.log" 2>&1 &
  game_pid=$!
  wait_for 30 xdotool search --pid "$game_pid" --onlyvisible --name . ||
    fail "the game showed no window within 30 s: $(tail -5 "$work/game.log")"
  window=$(xdotool search --pid "$game_pid" --onlyvisible --name . | head -1)
  # The window may come out a little off the asked size; the game draws to the size it got.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  width=$WIDTH height=$HEIGHT
  # The game logs each analytics event; level_start means the level is laid out and takes taps.
  wait_for 60 grep -q 'level_start' "$work/game.log" ||
    fail "level 1 did not start within 60 s: $(tail -5 "$work/game.log")"
}

# Window pixel of a world point. The play camera is orthographic: it shows orthographic_size world units
# above and below its centre (at least 13, more on a screen taller than 16:9) and sits at y -1.4 on a phone
# while ads are shown; window y grows downward.
window_point() {
  awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" 'BEGIN {
    size = h / w / (16 / 9) * 12; if (size < 13) size = 13
    scale = h / (2 * size)
    printf "%d %d\n", w / 2 + x * scale, h / 2 - (y + 1.4) * scale
  }'
}

level_won() {
  grep -qs 'level_win' "$work/data/analytics.jsonl" "$work/game.log" && return 0
  [ -f "$work/data/prefs.db" ] &&
    [ "$(sqlite3 "$work/data/prefs.db" "SELECT value FROM prefs WHERE key = 'level_total'" 2>/dev/null)" = 2 ]
}

click_car() {
  local px py
  read -r px py < <(window_point "$1" "$2")
  xdotool mousemove --window "$window" "$px" "$py" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
}

start_xvfb
start_game
# The tap order's points, one "x y" a line, from its "x": and "y": fields in order.
mapfile -t points < <(grep -oE '"[xy]": *-?[0-9.]+' "$solution" | grep -oE -- '-?[0-9.]+$' | paste -d' ' - -)
[ ${#points[@]} -gt 0 ] || fail "no points in $solution"
for point in "${points[@]}"; do
  kill -0 "$game_pid" 2>/dev/null || fail "the game quit before the taps: $(tail -5 "$work/game.log")"
  # shellcheck disable=SC2086
  click_car $point
  sleep 0.6
done
wait_for 30 level_won || fail "level 1 was not won within 30 s of the last tap (no level_win logged, level_total is not 2)"
echo "win_level_1: level 1 won in the window"
