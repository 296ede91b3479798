#!/usr/bin/env bash
# Builds the fuzz targets (preset `fuzz`: clang, libFuzzer, address and undefined-behaviour sanitizers) and runs
# each for SECONDS_PER_TARGET seconds (default 20). Corpora grow in build/fuzz/corpus/TARGET, seeded from content/
# and the test fixtures; a crashing input is kept in build/fuzz/findings/TARGET/ and fails the run.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]" >&2
  exit 2
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_level_file fuzz_text_grid fuzz_replay_file fuzz_asset_index fuzz_save_json fuzz_save_binary
           fuzz_preferences fuzz_base64 fuzz_play fuzz_font fuzz_saved_image)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-4}" >/dev/null

build=build/fuzz
seeds=tests/fuzz/seeds

# Copies seed files into a target's corpus under names of their own, so that seeds from two folders never clash.
seed() {
  local corpus="$1"; shift
  local file
  for file in "$@"; do
    [ -f "$file" ] && cp "$file" "$corpus/seed-$(echo "$file" | tr '/' '_')"
  done
  return 0
}

# The save seeds in the binary form: the JSON seeds written as CBOR.
cbor_seeds() {
  python3 - "$1" "$seeds"/save/*.json <<'PY'
import json, struct, sys, pathlib
def head(major, n):
    if n < 24: return bytes([major << 5 | n])
    for info, fmt in ((24, ">B"), (25, ">H"), (26, ">I"), (27, ">Q")):
        if n < 1 << (8 * struct.calcsize(fmt)): return bytes([major << 5 | info]) + struct.pack(fmt, n)
def cbor(v):
    if v is None: return b"\xf6"
    if v is True: return b"\xf5"
    if v is False: return b"\xf4"
    if isinstance(v, int): return head(0, v) if v >= 0 else head(1, -1 - v)
    if isinstance(v, float): return b"\xfb" + struct.pack(">d", v)
    if isinstance(v, str): b = v.encode(); return head(3, len(b)) + b
    if isinstance(v, list): return head(4, len(v)) + b"".join(map(cbor, v))
    return head(5, len(v)) + b"".join(cbor(k) + cbor(x) for k, x in v.items())
out = pathlib.Path(sys.argv[1])
for name in sys.argv[2:]:
    (out / ("seed-" + pathlib.Path(name).stem + ".cbor")).write_bytes(cbor(json.load(open(name))))
PY
}

# The play target's input: a level file, a NUL byte, then taps of three bytes (wait in frames, column, row).
play_seeds() {
  local corpus="$1" level
  for level in content/levels/*.json tests/session/scenarios/*.json; do
    case "$level" in *.replay.json) continue ;; esac
    { cat "$level"; printf '\0\036\000\000\036\001\000\036\002\000\036\000\001\036\001\001\036\002\001'; } \
      >"$corpus/seed-$(basename "$level")"
  done
}

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  case "$target" in
    fuzz_level_file) seed "$corpus" content/levels/*.json $(ls tests/session/scenarios/*.json | grep -v '\.replay\.json$') \
                       tests/app/fixtures/*.json ;;
    fuzz_text_grid) seed "$corpus" tests/app/fixtures/*.txt ;;
    fuzz_replay_file) seed "$corpus" content/replays/*.json tests/session/scenarios/*.replay.json ;;
    fuzz_asset_index) seed "$corpus" content/assets.json ;;
    fuzz_save_json) seed "$corpus" "$seeds"/save/*.json ;;
    fuzz_save_binary) cbor_seeds "$corpus" ;;
    fuzz_preferences) seed "$corpus" "$seeds"/preferences/* ;;
    fuzz_base64) seed "$corpus" "$seeds"/base64/* ;;
    fuzz_play) play_seeds "$corpus" ;;
    fuzz_font) seed "$corpus" content/fonts/*.ttf ;;
    fuzz_saved_image) seed "$corpus" tests/persistence/fixtures/*.jpg ;;
    *) echo "fuzz.sh: unknown target '$target'" >&2; exit 2 ;;
  esac
  echo "== $target: $seconds s"
  log="$build/$target.log"
  # A font is read whole: the shipped one, the seed, is far longer than any other input.
  max_len=65536
  [ "$target" = fuzz_font ] && max_len=1048576
  if "$build/tests/fuzz/$target" "$corpus" -dict=tests/fuzz/json.dict -max_total_time="$seconds" -timeout=20 \
      -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$log" || true
  else
    status=1
    echo "$target FOUND A FAULT; input kept in $findings/, log in $log" >&2
    grep -E 'ERROR|SUMMARY|==[0-9]+==' "$log" | head -5 >&2 || true
  fi
done
exit "$status"
