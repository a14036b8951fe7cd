#!/usr/bin/env bash
# Builds Fitloom in Release, prepares the demo data folder build/demo and starts the program there.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target fitloom
demo=build/demo
mkdir -p "$demo"
cp -r data/. "$demo/"
if cmake --build build/release -j "$(nproc)" --target make_demo >/dev/null 2>&1; then
  ./build/release/make_demo "$demo" build/demo-runtime
fi
cd "$demo"
exec ../release/fitloom
