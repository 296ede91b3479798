#!/usr/bin/env bash
# Runs every benchmark program once, briefly, so that a benchmark that no longer runs (a crash, an abort, an error
# it reports) fails the run instead of waiting for the next person who measures something.
# Usage: bench-smoke.sh [BUILD_DIR]: without one, the release preset is configured and built first.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-}"
if [ -z "$build" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)"
  build=build/release
fi

failed=()
for source in bench/*Benchmark.cpp; do
  name=$(basename "$source" .cpp)
  program="$build/bench/$name"
  if [ ! -x "$program" ]; then
    echo "bench-smoke: $name: not built in $build"
    failed+=("$name")
    continue
  fi
  result=$(mktemp)
  log=$(mktemp)
  started=$SECONDS
  status=0
  "$program" --benchmark_min_time=0.001 --benchmark_out="$result" --benchmark_out_format=json >"$log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 20 "$log"
    echo "bench-smoke: $name: exit status $status"
    failed+=("$name")
  elif ! python3 - "$result" "$name" <<'PY'; then
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
errors = [f'{run["name"]}: {run.get("error_message", "")}' for run in runs if run.get("error_occurred")]
for error in errors:
    print(f"bench-smoke: {sys.argv[2]}: {error}")
sys.exit(1 if errors or not runs else 0)
PY
    failed+=("$name")
  else
    echo "bench-smoke: $name ran in $((SECONDS - started)) s"
  fi
  rm -f "$result" "$log"
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "bench-smoke: ${#failed[@]} benchmark program(s) failed: ${failed[*]}"
  exit 1
fi
echo "bench-smoke: every benchmark program ran"
