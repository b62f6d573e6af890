#!/usr/bin/env bash
# Wins level 1 in the real executable: starts it in a virtual X screen with a fresh data folder, clicks the
# cars in the winning order at their window points, and waits for the win to reach the data folder.
#   tests/window/win_level_1.sh [path/to/tozzle]
set -euo pipefail
cd "$(dirname "$0")/../.."

name=win_level_1
game=${1:-build/release/tozzle}
solution=tests/levels/solutions/NewLevels/Level1.json
width=1080 height=1920
work=$(mktemp -d)
source tests/window/window_common.sh

[ -x "$game" ] || fail "no executable at $game (build it first)"
[ -f "$solution" ] || fail "no tap order at $solution"

level_won() {
  grep -qs 'level_win' "$work/data/analytics.jsonl" "$work/game.log" && return 0
  [ -f "$work/data/prefs.db" ] && [ "$(stored_level)" = 2 ]
}

start_xvfb
start_game
mapfile -t points < <(tap_points "$solution")
[ ${#points[@]} -gt 0 ] || fail "no points in $solution"
for point in "${points[@]}"; do
  kill -0 "$game_pid" 2>/dev/null || fail "the game quit before the taps: $(tail -5 "$work/game.log")"
  # shellcheck disable=SC2086
  click_car $point
  sleep 0.6
done
wait_for 30 level_won || fail "level 1 was not won within 30 s of the last tap (no level_win logged, level_total is not 2)"
echo "win_level_1: level 1 won in the window"
