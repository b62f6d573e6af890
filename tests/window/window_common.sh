# The real executable in a virtual X screen, for the scripts beside this one (sourced, not run):
# a free Xvfb display, the game started on a data folder, and clicks at the window points of world points.
# The sourcing script sets `name`, `game`, `work` (a fresh folder), `width` and `height` first.

fail() { echo "$name: FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool sqlite3; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done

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

# Starts the game on $work/data, its log appended to $work/game.log, and waits until the first level takes
# taps: the game logs each analytics event, and level_start means the level is laid out. The log lines of
# this start are those after line $log_from. With "may_die", a game that ends before its level starts
# returns 1 instead of failing.
start_game() {
  mkdir -p "$work/data"
  log_from=0
  [ -f "$work/game.log" ] && log_from=$(wc -l <"$work/game.log")
  "$game" --data-dir "$work/data" --size "${asked_size:=${width}x${height}}" --seed 1 >>"$work/game.log" 2>&1 &
  game_pid=$!
  wait_for 30 window_or_gone || fail "the game showed no window within 30 s: $(tail -5 "$work/game.log")"
  if gone; then
    [ "${1:-}" = may_die ] && return 1
    fail "the game ended before it showed a window: $(tail -5 "$work/game.log")"
  fi
  # The window may come out a little off the asked size; the game draws to the size it got.
  width=$WIDTH height=$HEIGHT
  wait_for 60 started_or_gone || fail "the level did not start within 60 s: $(tail -5 "$work/game.log")"
  if ! this_start_logged 'level_start'; then
    [ "${1:-}" = may_die ] && return 1
    fail "the game ended before its level started: $(tail -5 "$work/game.log")"
  fi
}

gone() { ! kill -0 "$game_pid" 2>/dev/null; }
window_or_gone() { find_window || gone; }
started_or_gone() { this_start_logged 'level_start' || gone; }

# The game's visible window and its size, in window, WIDTH and HEIGHT. A game started under a tracer is
# the tracer's child.
find_window() {
  local pid
  pid=$(pgrep -P "$game_pid" | head -1 || true)
  window=$(xdotool search --pid "${pid:-$game_pid}" --onlyvisible --name . | head -1) && [ -n "$window" ] &&
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" && [ -n "${WIDTH:-}" ]
}

this_start_logged() { tail -n +"$((log_from + 1))" "$work/game.log" | grep -q "$1"; }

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

click_car() {
  local px py
  read -r px py < <(window_point "$1" "$2")
  xdotool mousemove --window "$window" "$px" "$py" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
}

# The level counter in the data folder's preferences, or nothing when it cannot be read. The game makes
# prefs.db at its first save, and the look must not make an empty one before it.
stored_level() {
  [ -f "$work/data/prefs.db" ] || return 0
  sqlite3 "$work/data/prefs.db" "SELECT value FROM prefs WHERE key = 'level_total'" 2>/dev/null
}

# The tap order's points of a level, one "x y" a line, from its "x": and "y": fields in order.
tap_points() {
  grep -oE '"[xy]": *-?[0-9.]+' "$1" | grep -oE -- '-?[0-9.]+$' | paste -d' ' - -
}
