#!/usr/bin/env bash
# Checks the format, then builds and runs the whole test suite twice: a plain build, then one with
# ASan and UBSan; then every fuzz target for a short while on its corpus. Warnings fail the
# builds, and a missing clang-format or clang fails the run rather than skipping its check.
set -euo pipefail
cd "$(dirname "$0")"
export FITLOOM_REQUIRE_TOOLS=1
./scripts/install-deps.sh
./scripts/check-format.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

start=$(date +%s)
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFITLOOM_WERROR=ON
plain_done=$(date +%s)
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DFITLOOM_SANITIZE=ON -DFITLOOM_WERROR=ON
sanitizer_done=$(date +%s)
FITLOOM_WERROR=ON ./scripts/fuzz.sh 10
echo "plain build and tests: $((plain_done - start)) s; sanitizer build and tests:" \
     "$((sanitizer_done - plain_done)) s; fuzz targets: $(($(date +%s) - sanitizer_done)) s"
