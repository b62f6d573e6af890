#!/usr/bin/env bash
# The long monkey run, by hand: FRAMES frames in all, split over SEEDS seeds run as parallel processes of
# the sanitize build (ASan and UBSan; PRESET=release for the plain build). Each seed's output goes to
# build/monkey-PRESET/seed-N.log; the summary lists each seed's line and any fault.
#   tests/robustness/monkey_long.sh [FRAMES=2000000] [SEEDS=8] [FIRST_SEED=100]
set -euo pipefail
cd "$(dirname "$0")/../.."
frames=${1:-2000000}
seeds=${2:-8}
first=${3:-100}
preset=${PRESET:-sanitize}
binary=build/$preset/tests/robustness_tests
[ -x "$binary" ] || { echo "$binary: build the $preset preset first (cmake --build --preset $preset)" >&2; exit 1; }
logs=build/monkey-$preset
mkdir -p "$logs"
each=$(((frames + seeds - 1) / seeds))
start=$(date +%s)
pids=()
for ((i = 0; i < seeds; i++)); do
  seed=$((first + i))
  TOZZLE_ASSETS="$PWD/assets" TOZZLE_MONKEY_SEED=$seed TOZZLE_MONKEY_FRAMES=$each \
    "$binary" --gtest_filter='MonkeyRun.*' >"$logs/seed-$seed.log" 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
echo "$seeds seeds of $each frames in $(($(date +%s) - start)) s; $failed failed"
grep -h '^monkey seed' "$logs"/seed-*.log || true
grep -hE 'Failure|ERROR: (Address|Leak)Sanitizer|runtime error|^seed [0-9]+, frame' "$logs"/seed-*.log || true
exit $((failed > 0))
