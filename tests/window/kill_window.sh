#!/usr/bin/env bash
# Kills the real executable with SIGKILL in a virtual X screen, again and again on one data folder: while it
# starts, in mid-level, around a win (its save, its popup), and inside a write to the preferences (under
# strace, which sends the signal as the game enters its Nth write of prefs.db's log). After each kill the
# game must start again on the folder as the kill left it, with an intact preferences file and no level lost
# that it had shown as won.
#   tests/window/kill_window.sh [path/to/tozzle] [kills] [seed]
set -euo pipefail
cd "$(dirname "$0")/../.."

name=kill_window
game=${1:-build/release/tozzle}
kills=${2:-6}
RANDOM=${3:-1}
width=1080 height=1920
work=$(mktemp -d)
source tests/window/window_common.sh
[ -x "$game" ] || fail "no executable at $game (build it first)"
command -v strace >/dev/null || fail "strace is not installed"

# The highest level whose win the game has logged (it logs level_win as the popup opens); empty for none.
shown_won() {
  grep -oE 'analytics level_win level_id=[0-9]+' "$work/game.log" 2>/dev/null |
    grep -oE '[0-9]+$' | sed 's/^0*//' | sort -n | tail -1 || true
}

check_start() {
  local stored whole won
  [ -f "$work/data/prefs.db" ] || return 0
  whole=$(sqlite3 "$work/data/prefs.db" 'PRAGMA integrity_check' 2>&1) || fail "prefs.db cannot be read: $whole"
  [ "$whole" = ok ] || fail "prefs.db is damaged: $whole"
  stored=$(stored_level)
  won=$(shown_won)
  [ -z "$won" ] || [ "${stored:-1}" -gt "$won" ] || fail "level $won was shown as won but the counter is ${stored:-unset}"
  this_start_logged "level_start level_id=$(printf '%04d' "${stored:-1}")" ||
    fail "the game did not start the stored level ${stored:-1}: $(tail -n +"$((log_from + 1))" "$work/game.log" | grep level_start)"
}

# Clicks the stored level's winning taps; the first $1 of them only.
# shellcheck disable=SC2034  # round counts the rounds
play_taps() {
  local level=${stored:-1} count=$1 point
  local solution=tests/levels/solutions/NewLevels/Level$level.json
  [ -f "$solution" ] || fail "no tap order at $solution"
  mapfile -t points < <(tap_points "$solution")
  # A car refused while the lot is full is clicked again on a second round, in the same order.
  for round in 1 2; do
    for point in "${points[@]:0:$count}"; do
      # Under strace the kill may come in the middle of the taps.
      # shellcheck disable=SC2086
      click_car $point 2>/dev/null || return 0
      sleep 1
    done
    if [ "$count" -lt "${#points[@]}" ] || won_on_disk "$level"; then return 0; fi
  done
  return 0
}
won_on_disk() { [ "$(stored_level)" -gt "$1" ] 2>/dev/null; }
taps_of_level() { tap_points "tests/levels/solutions/NewLevels/Level${stored:-1}.json" | wc -l; }

start_xvfb
for ((k = 1; k <= kills; k++)); do
  rotation=(2 3 1 0)  # after the first start: the win, a write under strace, mid-level, the start, ...
  plan=$((k == 1 ? 0 : rotation[(k - 2) % 4]))
  if [ "$plan" = 3 ]; then
    # The game under strace, killed as it enters a write of the preferences' log.
    nth=$((1 + RANDOM % 4))
    real_game=$game
    game=$work/traced_game
    printf '#!/bin/sh\nexec strace -f -qq -o /dev/null -P "%s" -e trace=pwrite64,write -e inject=pwrite64,write:signal=SIGKILL:when=%d "%s" "$@"\n' \
      "$work/data/prefs.db-wal" "$nth" "$real_game" >"$game"
    chmod +x "$game"
  fi
  if ! start_game "$([ "$plan" = 3 ] && echo may_die)"; then
    game=$real_game game_pid=''
    echo "kill_window: kill $k at write ${nth} to prefs.db's log, before its level started"
    continue
  fi
  [ "$plan" = 3 ] && game=$real_game
  stored=$(stored_level)
  check_start
  case $plan in
    0) what="while starting up"; sleep "0.$((RANDOM % 10))" ;;
    1) what="mid-level"; play_taps $((1 + RANDOM % ($(taps_of_level) - 1))) ;;
    2)
      # The win is saved as the last guest sets off and its popup opens a second later.
      play_taps "$(taps_of_level)"
      level=${stored:-1}
      if wait_for 20 won_on_disk "$level"; then
        delay="$((RANDOM % 2)).$((RANDOM % 10))"
        sleep "$delay"
        what="$delay s after the win's save"
      else
        what="the win of level $level never saved"
      fi
      ;;
    3) what="at write ${nth} to prefs.db's log"; play_taps "$(taps_of_level)"; sleep 3 ;;
  esac
  # Under strace the game is the tracer's child; if the write did not come, it is killed by its own id.
  if [ "$plan" = 3 ]; then
    child=$(pgrep -P "$game_pid" || true)
    if [ -n "$child" ]; then
      what="in play: write ${nth} to prefs.db's log did not come"
      kill -KILL "$child" 2>/dev/null
    fi
  fi
  kill -0 "$game_pid" 2>/dev/null && kill -KILL "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=''
  echo "kill_window: kill $k $what (counter was ${stored:-unset}, level $(shown_won) shown as won)"
done
start_game
stored=$(stored_level)
check_start
echo "kill_window: $kills kills, the game started again after each; levels won: $(shown_won)"
