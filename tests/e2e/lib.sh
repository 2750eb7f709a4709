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

# Waits (up to $2 seconds) until no visible window has the whole name $1.
wait_until_gone() {
    for _ in $(seq 1 $(($2 * 5))); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# Waits (up to $1 seconds) for a visible window of the size $2 (as "400x167")
# among those that "xdotool search" finds with the arguments after them; prints its id.
wait_for_sized_window() {
    local seconds=$1 size=$2 id
    shift 2
    for _ in $(seq 1 $((seconds * 5))); do
        for id in $(xdotool search --onlyvisible "$@" 2>/dev/null); do
            if xdotool getwindowgeometry "$id" | grep -q "Geometry: $size\$"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

# Waits (up to $3 seconds) for a visible window of program $1 with the size $2;
# prints its id. For windows without a title of their own.
wait_for_program_window() { wait_for_sized_window "$3" "$2" --pid "$1"; }

# Clicks (or double-clicks with $4 = 2) at x, y pixels inside window $1.
click_at() {
    local pos x y
    pos=$(xdotool getwindowgeometry "$1" | awk '/Position:/ { print $2 }')
    x=${pos%,*}
    y=${pos#*,}
    xdotool mousemove --sync $((x + $2)) $((y + $3))
    sleep 0.2
    xdotool click --repeat "${4:-1}" --delay 120 1
    sleep 0.4
}

# Twips to whole pixels, as the program places its controls.
twips_px() { echo $((($1 + 7) / 15)); }

# In the page chooser $1: opens an empty page (the gallery scrolled to its end,
# twelve steps of the up-down control, shows places where no template ships),
# names it "Home" in the tool window the prompt brings up, and puts the hints
# the prompt showed away with "Подсказки". Sets EDITOR and TOOLS to the editor
# and the tool window.
open_empty_page_named_home() {
    local _
    for _ in $(seq 1 12); do
        click_at "$1" $(twips_px $((120 + 10785 + 675))) $(twips_px $((1740 + 6615 + 180)))
    done
    click_at "$1" $(twips_px $((120 + 90 + 60 + 2760 * 12 - 32950 + 1342))) $(twips_px $((1740 + 1170 + 30 + 60 + 1785)))
    EDITOR=$(wait_for_window "  Velorin" 15) || fail "the editor did not open"
    TOOLS=$(wait_for_window "   Velorin Pro" 10) || fail "no tool window"
    sleep 1
    click_at "$TOOLS" $(twips_px $((170 + 600))) $(twips_px $((620 + 160)))
    xdotool type --delay 40 "Home"
    sleep 1.5
    click_at "$EDITOR" $(($(twips_px 3600) + 46)) 11
    wait_until_gone "     Подсказки" 5 || fail "the hints window stayed open"
}

# Headless Chromium on a fresh profile: the given options, then the page.
headless_chromium() {
    local profile status
    profile=$(mktemp -d)
    timeout 90 chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
        --disable-component-update --disable-sync --no-first-run --user-data-dir="$profile" "$@" 2>/dev/null
    status=$?
    rm -rf "$profile"
    return $status
}

# The place in window $1 of the selection marker's inner top-left corner: the
# first pure red pixel with red right of and below it, searched in the part of
# the window from $2, $3 to $4, $5.
marker_place() {
    local pos
    pos=$(xdotool getwindowgeometry "$1" | awk '/Position:/ { print $2 }')
    import -window root png:- | convert - -crop "$(($4 - $2))x$(($5 - $3))+$((${pos%,*} + $2))+$((${pos#*,} + $3))" \
        txt:- | awk -F'[,: ]+' -v cx="$2" -v cy="$3" '
        /#FF0000/ { red[$1 "," $2] = 1; order[++n] = $1 "," $2 }
        END {
            for (i = 1; i <= n; i++) {
                split(order[i], p, ",")
                if (red[(p[1] + 2) "," p[2]] && red[p[1] "," (p[2] + 2)] && red[(p[1] + 2) "," (p[2] + 2)]) {
                    print cx + p[1], cy + p[2]; found = 1; exit
                }
            }
            exit !found
        }'
}

# True when windows $1 and $2 do not overlap on the screen.
windows_apart() {
    local a b
    a=$(xdotool getwindowgeometry "$1" | awk '/Position:/ { split($2, p, ","); x = p[1]; y = p[2] }
        /Geometry:/ { split($2, s, "x"); print x, y, x + s[1], y + s[2] }')
    b=$(xdotool getwindowgeometry "$2" | awk '/Position:/ { split($2, p, ","); x = p[1]; y = p[2] }
        /Geometry:/ { split($2, s, "x"); print x, y, x + s[1], y + s[2] }')
    awk -v a="$a" -v b="$b" 'BEGIN { split(a, p); split(b, q)
        exit !(p[3] <= q[1] || q[3] <= p[1] || p[4] <= q[2] || q[4] <= p[2]) }'
}
