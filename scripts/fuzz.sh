#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each on its corpus for a fixed time, several at a time. Without clang it builds and
# runs nothing, and fails when FITLOOM_REQUIRE_TOOLS is 1 (./test.sh sets it). Any crash, leak,
# timeout or sanitizer report fails the run and prints the input.
#     scripts/fuzz.sh [seconds per target] [targets at a time] [target names...]
# FITLOOM_FUZZ_DIR names the build folder (build/fuzz), so a long run can go beside the suite's;
# FITLOOM_WERROR=ON makes warnings fail the build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
parallel=${2:-$(nproc)}
shift $(($# < 2 ? $# : 2))

clang=""
for candidate in clang++-14 clang++; do
  if command -v "$candidate" >/dev/null; then clang=$candidate; break; fi
done
if [ -z "$clang" ]; then
  echo "fuzz: no clang++, so no fuzz targets are built or run;" \
       "install it with scripts/install-deps.sh (Debian packages clang-14 libclang-rt-14-dev)"
  [ "${FITLOOM_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
  exit 0
fi

build=${FITLOOM_FUZZ_DIR:-build/fuzz}
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFITLOOM_WERROR="${FITLOOM_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "${FITLOOM_BUILD_JOBS:-8}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

run_one() {
  local target=$1 seconds=$2 build=$3
  local work="$build/work/$target" artifacts="$build/artifacts/$target/"
  rm -rf "$work" "$artifacts"
  mkdir -p "$work" "$artifacts"
  # New inputs go to the work folder; fuzz/corpus stays as committed.
  "$build/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$work" "fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1
}
export -f run_one
mkdir -p "$build/logs"
rm -f "$build"/logs/*.log

failed=()
printf '%s\n' "${targets[@]}" |
  xargs -P "$parallel" -I{} bash -c 'run_one "$1" "$2" "$3" || echo "{}" >>"$3/logs/failed"' _ {} \
    "$seconds" "$build" || true
if [ -f "$build/logs/failed" ]; then
  mapfile -t failed <"$build/logs/failed"
  rm -f "$build/logs/failed"
fi

for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  echo "fuzz: $target: $runs runs, ${cov:-cov: ?} in ${seconds} s"
done

if [ ${#failed[@]} -gt 0 ]; then
  for target in "${failed[@]}"; do
    log="$build/logs/$target.log"
    echo "===== fuzz target $target failed; the end of its log:"
    grep -v '^#[0-9]' "$log" | tail -60
    for input in "$build/artifacts/$target/"*; do
      [ -f "$input" ] || continue
      echo "----- the input that caused it ($input, $(stat -c %s "$input") bytes), as C-escaped text:"
      head -c 4096 "$input" | od -An -c | head -80
      echo "----- to keep it as a regression case: cp '$input' fuzz/corpus/$target/"
    done
  done
  exit 1
fi
