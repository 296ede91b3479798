#!/usr/bin/env bash
# Kills a saving writer with SIGKILL at random moments, TRIALS times, and checks every next start: it must
# load the last completed save or the one in flight (never a torn file, never defaults after a success)
# and leave no temporary file behind.
#
#   scripts/kill-test.sh [TRIALS] [WRITER]     TRIALS defaults to 300, WRITER to the default build's
#
# KILL_TEST_SEED fixes the random moments, to repeat a run. Exits 1 when any trial lost or tore a save.
set -euo pipefail
cd "$(dirname "$0")/.."

trials=${1:-300}
writer=${2:-build/default/tests/crash/save_kill_writer}
[[ -x $writer ]] || { echo "kill-test: no writer at $writer (build the save_kill_writer target)" >&2; exit 2; }

seed=${KILL_TEST_SEED:-$$}
RANDOM=$seed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
out=$work/out

losses=0
kills_while_saving=0
last=0          # the count of the last save known to have completed
started=$SECONDS
fail() {
    echo "kill-test: trial $1: $2" >&2
    losses=$((losses + 1))
}

for ((trial = 1; trial <= trials; trial++)); do
    "$writer" "$data" >"$out" &
    pid=$!
    # Between 2 and 41 ms: some kills land in the start-up (the read, the clean-up), most in the saves.
    sleep "0.0$(printf '%02d' $((RANDOM % 40 + 2)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    read -r word count _ consistent _ warnings _ leftovers <"$out" || continue  # killed before its start line
    [[ $word == start ]] || { fail "$trial" "unexpected output: $(head -c 200 "$out")"; continue; }
    if ((count != last && count != last + 1)); then
        fail "$trial" "loaded $count, but the last completed save was $last"
    fi
    ((consistent == 1)) || fail "$trial" "loaded values that belong to different writes"
    ((warnings == 0)) || fail "$trial" "the start logged $warnings warnings (a torn or unreadable save)"
    ((leftovers == 0)) || fail "$trial" "$leftovers temporary files were left after the start"

    saved=$(grep -c '^saved ' "$out" || true)
    last=$count
    if ((saved > 0)); then
        kills_while_saving=$((kills_while_saving + 1))
        last=$(grep '^saved ' "$out" | tail -n 1 | cut -d' ' -f2)
    fi
done

echo "kill-test: $trials trials (seed $seed), $kills_while_saving killed while saving, last count $last," \
    "$losses losses, $((SECONDS - started)) s"
((losses == 0))
