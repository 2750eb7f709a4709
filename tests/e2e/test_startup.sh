#!/bin/bash
# Whole-program start-up: on a new temporary site the program shows its splash and
# then the page chooser, which is photographed and dragged by its caption; a second
# program on the same site ends at once while the first runs on.
# Usage: test_startup.sh BUILD_DIR
set -u

BUILD=$(cd "${1:?usage: test_startup.sh BUILD_DIR}" && pwd)
PROGRAM="$BUILD/velorin"
SHOTS="$BUILD/e2e-shots"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$(dirname "$0")/lib.sh"

window_position() {
    xdotool getwindowgeometry "$1" | awk '/Position:/ { print $2 }' | cut -d' ' -f1
}

# The part that runs inside the virtual screen.
inside() {
    local site=$1 first second_rc start elapsed chooser before after colours
    "$PROGRAM" --root "$site" &
    first=$!

    chooser=$(wait_for_window "Velorin" 30) || fail "no window titled \"Velorin\" within 30 s"
    sleep 0.5
    kill -0 "$first" 2>/dev/null || fail "the program ended on its own"

    mkdir -p "$SHOTS"
    import -window root "$SHOTS/startup.png" || fail "no screenshot"
    colours=$(identify -format '%k' "$SHOTS/startup.png")
    [ "${colours:-0}" -gt 50 ] || fail "the screenshot is blank ($colours colours)"

    if [ -f "$BUILD/TLS/GREEN.bmp" ]; then
        [ -f "$site/TLS/GREEN.bmp" ] || fail "the shipped skins were not copied into the site"
    fi

    # Drag the chooser by its caption.
    before=$(window_position "$chooser")
    local x=${before%,*} y=${before#*,}
    xdotool mousemove $((x + 120)) $((y + 12)) mousedown 1
    sleep 0.2
    xdotool mousemove $((x + 170)) $((y + 52))
    sleep 0.2
    xdotool mouseup 1
    sleep 0.5
    after=$(window_position "$chooser")
    [ "$after" = "$((x + 50)),$((y + 40))" ] || fail "caption drag moved the chooser from $before to $after"

    start=$(date +%s%N)
    timeout 20 "$PROGRAM" --root "$site"
    second_rc=$?
    elapsed=$((($(date +%s%N) - start) / 1000000))
    [ "$second_rc" -eq 0 ] || fail "the second program ended with status $second_rc"
    [ "$elapsed" -lt 5000 ] || fail "the second program took $elapsed ms to end"
    kill -0 "$first" 2>/dev/null || fail "the first program ended when the second started"

    kill "$first"
    wait "$first" 2>/dev/null
    echo "startup: chooser shown, dragged, screenshot $SHOTS/startup.png; second copy ended in $elapsed ms"
}

if [ "${2:-}" = "--inside" ]; then
    inside "$3"
    exit $?
fi

[ -x "$PROGRAM" ] || fail "$PROGRAM is missing"

# The command line: help needs no screen, a wrong argument is refused.
env -u DISPLAY "$PROGRAM" --help | grep -q -- "--root" || fail "--help does not describe --root"
QT_QPA_PLATFORM=offscreen "$PROGRAM" --no-such-option 2>/dev/null
[ $? -eq 2 ] || fail "an unknown option is not refused with status 2"
run_on_virtual_screen "$0" "$BUILD"
