#!/usr/bin/env bash
# Builds in Release and runs every benchmark; each program ends with its RATIO lines.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target fitloom_bench fitloom_bench_window
./build/release/fitloom_bench "$@"
# The real window, offscreen: no display is needed.
QT_QPA_PLATFORM=offscreen ./build/release/fitloom_bench_window "$@"
