#!/usr/bin/env bash
# Builds Fitloom in Release, prepares the demo data folder build/demo (the shipped topics, the
# compiled help Fitloom.chm and the figure kit) and the Poser runtime folder build/demo-runtime,
# and starts the program there.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target fitloom make_demo help_file
demo=build/demo
mkdir -p "$demo"
cp -r data/. "$demo/"
cp build/release/Fitloom.chm "$demo/"
./build/release/make_demo "$demo" build/demo-runtime
cd "$demo"
exec ../release/fitloom
