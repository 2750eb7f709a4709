#!/bin/bash
# Whole-program publishing: the user saves a new page and answers "Передать сейчас";
# the upload program built beside velorin opens its window in the site folder
# (started without arguments) and publishes the web folder to the target the
# site's upload settings name (a folder here). "No" to the question whether the
# user goes on ends velorin while the upload program runs on.
# Usage: test_publish.sh BUILD_DIR
set -u

BUILD=$(cd "${1:?usage: test_publish.sh BUILD_DIR}" && pwd)
PROGRAM="$BUILD/velorin"
SHOTS="$BUILD/e2e-shots"

fail() {
    echo "FAIL: $*" >&2
    [ -n "${SHOT_ON_FAIL:-}" ] && import -window root "$SHOTS/publish-failure.png" 2>/dev/null
    exit 1
}

source "$(dirname "$0")/lib.sh"

inside() {
    local site=$1 program chooser editor tools publish upload pid
    SHOT_ON_FAIL=1
    mkdir -p "$SHOTS" "$site/TLS"
    cat >"$site/browser.sh" <<STUB
#!/bin/sh
exec sleep 120
STUB
    chmod +x "$site/browser.sh"
    printf '[General]\nprotocol=folder\nremote=%s\n' "$site/server" >"$site/TLS/Velorin_FTP.ini"

    VELORIN_BROWSER="$site/browser.sh" "$PROGRAM" --root "$site" &
    program=$!
    chooser=$(wait_for_window "Velorin" 30) || fail "no page chooser"
    sleep 0.5
    open_empty_page_named_home "$chooser"
    editor=$EDITOR
    tools=$TOOLS
    # Title and first keyword of the page, then "Сохранить".
    click_at "$editor" 600 100
    click_at "$tools" $(twips_px $((240 + 120 + 600))) $(twips_px $((600 + 300 + 300)))
    xdotool type --delay 30 "Garden page"
    click_at "$tools" $(twips_px $((240 + 180 + 600))) $(twips_px $((600 + 1320 + 150)))
    xdotool type --delay 30 "garden"
    sleep 0.5
    click_at "$editor" $(($(twips_px 9120) + 46)) 11
    wait_until_gone "  Velorin" 30 || fail "the editor stayed after saving"
    publish=$(wait_for_program_window "$program" 400x167 15) || fail "no publish dialog after saving"
    sleep 0.5

    # "Передать сейчас".
    click_at "$publish" $(twips_px $((180 + 900))) $(twips_px $((1560 + 240)))
    upload=$(wait_for_window "Velorin_FTP: передача сайта в интернет" 30) || fail "the upload program did not open"
    pid=$(xdotool getwindowpid "$upload")
    [ "$(readlink "/proc/$pid/cwd")" = "$(readlink -f "$site")" ] ||
        fail "the upload program runs in $(readlink "/proc/$pid/cwd"), not in the site folder"
    [ "$(tr '\0' '\n' <"/proc/$pid/cmdline" | wc -l)" = 1 ] || fail "the upload program was given arguments"
    # The editor started Velorin_FTP beside velorin, which became its window program.
    [ "$(readlink -f "$(tr '\0' '\n' <"/proc/$pid/cmdline" | head -1)")" = "$(readlink -f "$BUILD/Velorin_FTP")" ] ||
        fail "not the upload program beside velorin"
    [ "$(readlink "/proc/$pid/exe")" = "$(readlink -f "$BUILD/Velorin_FTP_window")" ] ||
        fail "the upload program did not open its window program"

    # "Вы будете еще работать с другими страницами ?": "Нет" (the right button) ends velorin.
    local question size
    for _ in $(seq 1 50); do
        question=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n 1)
        [ -n "$question" ] && break
        sleep 0.2
    done
    [ -n "$question" ] || fail "no question after \"Передать сейчас\""
    size=$(xdotool getwindowgeometry "$question" | awk '/Geometry:/ { print $2 }')
    click_at "$question" $((${size%x*} - 45)) $((${size#*x} - 22))
    for _ in $(seq 1 50); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$program" 2>/dev/null && fail "velorin did not end after No"
    kill -0 "$pid" 2>/dev/null || fail "the upload program ended with velorin"

    # "Передать" (bottom left) publishes with the site's settings.
    size=$(xdotool getwindowgeometry "$upload" | awk '/Geometry:/ { print $2 }')
    click_at "$upload" 45 $((${size#*x} - 22))
    for _ in $(seq 1 100); do
        [ -f "$site/server/.htvelorin" ] && break
        sleep 0.2
    done
    sleep 0.5
    import -window root "$SHOTS/publish-upload.png"
    cmp -s "$site/WF/index.html" "$site/server/index.html" || fail "the page did not reach the target folder"
    kill "$pid"
    SHOT_ON_FAIL=
    echo "publish: the upload program started beside velorin in the site folder and published the page"
}

if [ "${2:-}" = "--inside" ]; then
    inside "$3"
    exit $?
fi

[ -x "$PROGRAM" ] || fail "$PROGRAM is missing"
[ -x "$BUILD/Velorin_FTP" ] || fail "$BUILD/Velorin_FTP is missing"
run_on_virtual_screen "$0" "$BUILD"
