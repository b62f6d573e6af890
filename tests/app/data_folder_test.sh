#!/usr/bin/env bash
# The executable's data folder: one that cannot be made stops the start with one line that names it and the
# cause, and exit code 1; without a home folder the line says where the data goes instead.
#   data_folder_test.sh TOZZLE
set -u
game=$1
fail() { echo "data_folder_test: FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No desktop: a start that gets past its data folder stops at the window.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
nohome=(env -u HOME -u XDG_DATA_HOME)

# refused FOLDER COMMAND...: the command ends with 1 and one line naming the folder and a cause.
refused() {
  local folder=$1
  shift
  local out code
  out=$(timeout 30 "$@" 2>&1 </dev/null)
  code=$?
  [ "$code" -eq 1 ] || fail "exit code $code, not 1, for $folder: $out"
  [ "$(wc -l <<<"$out")" -eq 1 ] || fail "not one line for $folder: $out"
  grep -qE "cannot make the data folder $folder: .+" <<<"$out" || fail "no folder and cause: $out"
}

refused /proc/tozzle/data "${headless[@]}" "$game" --data-dir /proc/tozzle/data
(cd /proc && refused /proc/tozzle-data "${headless[@]}" "${nohome[@]}" "$game") || exit 1

out=$(cd "$work" && timeout 30 "${headless[@]}" "${nohome[@]}" "$game" 2>&1 </dev/null)
[ "$(grep -c "data goes to $work/tozzle-data" <<<"$out")" -eq 1 ] || fail "where the data goes is not said: $out"
[ -d "$work/tozzle-data" ] || fail "no $work/tozzle-data"
echo "data_folder_test: ok"
