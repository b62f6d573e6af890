#!/usr/bin/env bash
# tools/check_layers.sh against small trees: each case is one file with one include, and whether the
# layering allows it. Then the real tree, which must pass.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../tools/check_layers.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# file | its include line | expected: pass or fail
cases=(
  'engine/core/a.h|#include "engine/core/b.h"|pass'
  'engine/core/a.h|#include "game/board/car.h"|fail'
  'engine/core/a.cpp|  #  include <framework/ui/popup.h>|fail'
  'framework/ui/a.cpp|#include "engine/scene/world.h"|pass'
  'framework/ui/a.cpp|#include "sdk/ads/ads_manager.h"|fail'
  'sdk/ads/a.h|#include "framework/pool/pool.h"|fail'
  'game/play/a.cpp|#include "sdk/services/services.h"|pass'
  'game/play/a.cpp|#include "app/options.h"|fail'
  'game/play/a.cpp|#include "tests/support/test_engine.h"|fail'
  'samples/todo/a.cpp|#include "app/options.h"|fail'
  'app/a.cpp|#include "samples/examples/x.h"|fail'
  'bench/game/a.cpp|#include "tests/support/test_engine.h"|pass'
  'tests/game/a.cpp|#include "bench/support/b.h"|fail'
  'engine/platform/a.cpp|#include <SDL.h>|pass'
  'engine/platform/a.h|#include <SDL.h>|fail'
  'engine/audio/a.h|#include <AL/al.h>|fail'
  'game/data/a.cpp|#include <sqlite3.h>|fail'
  'sdk/utility/a.cpp|#include <curl/curl.h>|fail'
  'framework/ui/a.cpp|#include <box2d/box2d.h>|fail'
  'tests/engine/a.cpp|#include <sqlite3.h>|pass'
  'game/play/a.cpp|#include "board_local.h"|pass'
)

failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  tree="$scratch/tree"
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  printf '// a case\n%s\n' "$line" >"$tree/$file"
  if "$check" "$tree" >"$scratch/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ]; then
    echo "FAILED: $file with '$line' should $expected, did $got:" >&2
    cat "$scratch/out" >&2
    failures=$((failures + 1))
  elif [ "$got" = fail ] && ! grep -q "^$file:2: " "$scratch/out"; then
    echo "FAILED: $file with '$line' was refused without naming $file:2" >&2
    cat "$scratch/out" >&2
    failures=$((failures + 1))
  fi
done

if ! "$check" >"$scratch/out" 2>&1; then
  echo "FAILED: the tree itself breaks the layering:" >&2
  cat "$scratch/out" >&2
  failures=$((failures + 1))
fi

total=$((${#cases[@]} + 1))
echo "layers: $((total - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
