#!/bin/bash
# Installs what is missing, builds Velorin and runs every test: unit and widget
# tests (offscreen) and the whole-program tests (under xvfb-run).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${VELORIN_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/check-format.sh"
bash "$ROOT/scripts/build.sh"
cd "$BUILD"
ctest --output-on-failure --timeout 900 -j"$(nproc)" "$@"
