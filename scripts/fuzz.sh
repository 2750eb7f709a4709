#!/usr/bin/env bash
# Builds one libFuzzer target with clang, AddressSanitizer and coverage, then
# runs it for the given number of seconds on its corpus (kept in the build
# folder, started from the seeds in tests/fuzz/seeds/<target> when present).
#
#   scripts/fuzz.sh fuzz_loadmenu 600            # ten minutes
#   scripts/fuzz.sh fuzz_loadmenu 60 -jobs=2     # extra options go to libFuzzer
#
# The build folder is build-fuzz beside the sources; VELORIN_FUZZ_BUILD names another.
set -euo pipefail

if [[ $# -lt 2 || $1 == --help || $1 == -h ]]; then
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit $(( $# < 2 ? 2 : 0 ))
fi
target=$1
seconds=$2
shift 2

root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELORIN_FUZZ_BUILD:-$root/build-fuzz}

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link" \
    -DVELORIN_FUZZ=ON -DVELORIN_BENCH=OFF >/dev/null
cmake --build "$build" --target "$target"

corpus=$build/corpus/$target
mkdir -p "$corpus"
folders=("$corpus")
[[ -d $root/tests/fuzz/seeds/$target ]] && folders+=("$root/tests/fuzz/seeds/$target")

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}
exec "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$@" "${folders[@]}"
