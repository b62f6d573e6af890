#!/usr/bin/env bash
# Fails on an include that points up the layers, or on a platform header outside the engine's sources.
#   engine <- framework, sdk <- game <- samples, app <- tests, bench, fuzz, tools
# A folder includes its own headers and those of the layers below it; framework and sdk never include each
# other, nor samples and app. The top folders may also include tests/ (its support harness). SDL, OpenAL,
# Box2D, SQLite and curl headers appear only in engine's .cpp files, so that no header drags them upwards.
# Usage: tools/check_layers.sh [ROOT]   (ROOT defaults to this checkout)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

if git rev-parse --show-toplevel 2>/dev/null | grep -qxF "$PWD"; then
  mapfile -t sources < <(git ls-files '*.h' '*.hpp' '*.cpp')
else
  mapfile -t sources < <(find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sed 's|^\./||' | sort)
fi
[ ${#sources[@]} -gt 0 ] || { echo "check_layers: no sources under $root" >&2; exit 1; }

awk '
BEGIN {
  split("engine:0 framework:1 sdk:1 game:2 samples:3 app:3 tests:4 bench:4 fuzz:4 tools:4", pairs, " ")
  for (i in pairs) { split(pairs[i], kv, ":"); rank[kv[1]] = kv[2] }
  shipped["engine"] = shipped["framework"] = shipped["sdk"] = shipped["game"] = shipped["samples"] = shipped["app"] = 1
  bad = 0
}
function complain(what) { printf "%s:%d: %s\n", FILENAME, FNR, what; bad = 1 }
FNR == 1 { split(FILENAME, parts, "/"); layer = parts[1] }
!(layer in rank) || $0 !~ /^[ \t]*#[ \t]*include[ \t]*["<]/ { next }
{
  target = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", target)
  sub(/[">].*$/, "", target)
  top = target; sub(/\/.*$/, "", top)
  if (top != target && (top in rank) && top != layer && rank[top] >= rank[layer] && !(top == "tests" && rank[layer] == 4))
    complain(layer " includes " target ", which is not below it")
  if ((layer in shipped) && !(layer == "engine" && FILENAME ~ /\.cpp$/) &&
      target ~ /^(SDL2?\/|SDL[_.]|AL\/|box2d\/|sqlite3\.h$|curl\/)/)
    complain("the platform header " target " belongs in engine'"'"'s .cpp files only")
}
END {
  if (bad) print "check_layers: includes above break the layering" > "/dev/stderr"
  exit bad
}
' "${sources[@]}"
