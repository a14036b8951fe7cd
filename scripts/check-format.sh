#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format makes of it. Without
# clang-format it skips, unless FITLOOM_REQUIRE_TOOLS is 1 (./test.sh sets it): then it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null; then formatter=$candidate; break; fi
done
if [ -z "$formatter" ]; then
  echo "format: no clang-format, so the format is not checked;" \
       "install it with scripts/install-deps.sh (Debian package clang-format)"
  [ "${FITLOOM_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
  exit 0
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$formatter" --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep 'error:' "$report" | cut -d: -f1 | sort -u | sed 's/^/format: differs from clang-format: /'
  echo "format: run '$formatter -i' on the files above"
  exit 1
fi
echo "format: ${#files[@]} files as clang-format writes them"
