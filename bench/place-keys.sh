#!/usr/bin/env bash
# The city box on a cold start, in <runs> fresh processes: each prints how long every key of "Hyderabad" took to
# handle (against a plain line edit) and when the first offer showed. Uses the display in DISPLAY, or offscreen.
# Usage: bench/place-keys.sh <build dir> [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
for run in $(seq 1 "$runs"); do
    echo "--- run $run"
    "$build/bench/bench_place_keys" | grep -E 'cold|slowest|first offer'
done
