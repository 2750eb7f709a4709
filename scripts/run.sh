#!/bin/bash
# Installs what is missing, builds Velorin and starts it. Extra arguments go to
# the program (for example: --root /path/to/site).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/build.sh"
exec "${VELORIN_BUILD_DIR:-$ROOT/build}/velorin" "$@"
