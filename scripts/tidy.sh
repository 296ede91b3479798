#!/usr/bin/env bash
# Writes the compile database (preset `default`) and runs clang-tidy with the checks in .clang-tidy over every
# source file of src/ and app/ (their headers through the header filter). Any finding fails the run.
# Usage: scripts/tidy.sh [JOBS]   (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-4}"
if ! [[ "$jobs" =~ ^[0-9]+$ ]] || [ "$jobs" -lt 1 ]; then
  echo "usage: scripts/tidy.sh [JOBS]" >&2
  exit 2
fi

cmake --preset default >/dev/null
root="$(pwd)"
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
status=0
run-clang-tidy-14 -p build/default -j "$jobs" -quiet "^$root/(src|app)/" >"$report" 2>&1 || status=$?
sed -i 's/\x1b\[[0-9;]*m//g' "$report"  # clang-tidy colours its findings even into a file
# A header included by many files reports the same finding once per file: count each place once.
findings="$(grep -E '^/.*: (warning|error): ' "$report" | sort -u || true)"
if [ -n "$findings" ]; then
  grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-14 ' \
    "$report" >&2 || true
  echo "tidy: $(printf '%s\n' "$findings" | wc -l) finding(s)" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  cat "$report" >&2
  echo "tidy: clang-tidy failed (exit $status)" >&2
  exit 1
fi
echo "tidy: no findings"
