# Shared pieces of the whole-program test scripts (sourced, not run).

# Waits (up to $2 seconds) for a visible window whose whole name is $1; prints its id.
wait_for_window() {
    local id
    for _ in $(seq 1 $(($2 * 5))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# Runs this script again as "SCRIPT BUILD --inside SITE" on a virtual screen, with a
# new temporary site folder that is removed afterwards. xvfb-run gets a session of its
# own, so that everything it started can be ended together; the display number starts
# at a random place so that parallel runs do not meet.
run_on_virtual_screen() {
    local script=$1 build=$2
    SITE=$(mktemp -d)
    cleanup() {
        [ -n "${XVFB_PID:-}" ] && kill -- -"$XVFB_PID" 2>/dev/null
        rm -rf "$SITE"
    }
    trap cleanup EXIT
    trap 'exit 1' INT TERM
    setsid xvfb-run -a -n $((100 + RANDOM % 800)) -s '-screen 0 1280x1024x24' \
        bash "$script" "$build" --inside "$SITE" &
    XVFB_PID=$!
    wait "$XVFB_PID"
}
