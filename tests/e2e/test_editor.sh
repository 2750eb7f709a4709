#!/bin/bash
# Whole-program editing: on an empty site the user starts an empty page, names
# it, adds one element of each kind (choosing pictures for the three picture
# kinds) and styles each through the tool window's panels (a colour, a font, a
# size, a link), fills in the title and a keyword and saves. The page file, the menu
# file and the HTML page (opened in headless Chromium) are checked, and the
# editor is photographed.
# Usage: test_editor.sh BUILD_DIR
set -u

BUILD=$(cd "${1:?usage: test_editor.sh BUILD_DIR}" && pwd)
PROGRAM="$BUILD/velorin"
SHOTS="$BUILD/e2e-shots"

fail() {
    echo "FAIL: $*" >&2
    [ -n "${SHOT_ON_FAIL:-}" ] && import -window root "$SHOTS/editor-failure.png" 2>/dev/null
    exit 1
}

source "$(dirname "$0")/lib.sh"

# Chooses a picture in the picture-open dialog by typing its path.
choose_picture() {
    local dialog
    dialog=$(wait_for_window "  Выбрать и открыть картинку" 10) || fail "no picture dialog for $1"
    xdotool windowactivate --sync "$dialog" 2>/dev/null
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_until_gone "  Выбрать и открыть картинку" 10 || fail "the picture dialog stayed open"
    sleep 0.5
}

# Adds an element through the add-element dialog: $1 column, $2 row of its frame.
add_element() {
    local dialog
    click_at "$EDITOR" $(($(twips_px 4980) + 46)) 11
    dialog=$(wait_for_window "   Добавить элемент" 10) || fail "no add-element dialog"
    click_at "$dialog" $(twips_px $((90 + $1 * 2175 + 90 + 937))) $(twips_px $((150 + $2 * 1515 + 300 + 487)))
    wait_until_gone "   Добавить элемент" 5 || fail "the add-element dialog stayed open"
}

# The first scroll bar after the load brings up the hints window (the scroll
# hint); "Подсказки" on the toolbar puts it away, as a user does.
hide_hints() {
    xdotool search --onlyvisible --name "^     Подсказки\$" >/dev/null 2>&1 || return 0
    click_at "$EDITOR" $(($(twips_px 3600) + 46)) 11
    wait_until_gone "     Подсказки" 5 || fail "the hints window stayed open"
}

# ---- The tool window's panels (places in pixels inside the tool window) ----

# Palette cell at row $1, column $2 (the palette stands at 175,4680 twips).
palette_cell() {
    click_at "$TOOLS" $(twips_px $((175 + 30 + 210 * ($2 - 1) + 105))) $(twips_px $((4680 + 360 + 240 * ($1 - 1) + 105)))
}

# Font $1 of the font list (at 195,3000 twips): the first row, then Down.
choose_font() {
    click_at "$TOOLS" $(twips_px $((195 + 60 + 450))) $(($(twips_px $((3000 + 60))) + 7))
    for _ in $(seq 1 "$1"); do
        xdotool key Down
        sleep 0.2
    done
}

# Clicks into a box of the tool window and replaces its text with $3.
type_into() {
    click_at "$TOOLS" "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 40 "$3"
    sleep 0.3
}

# Where the element just added stands, as editor pixels + $1, $2: new elements
# go to a free place in view and are selected, so their marker tells where.
element_at() {
    local at x y
    at=$(marker_place "$EDITOR" 8 23 780 560) || fail "no marker on the new element"
    read -r x y <<<"$at"
    echo $((x + $1)) $((y + $2))
}

inside() {
    local site=$1 program chooser publish
    SHOT_ON_FAIL=1
    mkdir -p "$SHOTS"
    convert -size 160x100 gradient:red-blue "$site/photo.png" || fail "no test picture"
    convert -size 200x60 gradient:yellow-green "$site/banner.png" || fail "no test picture"
    cat >"$site/browser.sh" <<STUB
#!/bin/sh
echo "\$1" > "$site/browsed"
exec sleep 120
STUB
    chmod +x "$site/browser.sh"

    VELORIN_BROWSER="$site/browser.sh" "$PROGRAM" --root "$site" &
    program=$!

    chooser=$(wait_for_window "Velorin" 30) || fail "no page chooser"
    sleep 0.5
    open_empty_page_named_home "$chooser"

    # Each element is added, selected by the addition, and styled through the
    # tool window's panels.
    add_element 0 0                       # text window: heading OrangeRed in Arial
    palette_cell 6 2
    choose_font 1
    add_element 0 1                       # text line: a link, in Green
    type_into 33 145 "http://example.org/garden"
    click_at "$TOOLS" 23 110
    palette_cell 9 3
    add_element 1 1                       # picture: up from 200 by 10, twice
    hide_hints
    click_at "$EDITOR" $(element_at 30 30) 2
    choose_picture "$site/photo.png"
    click_at "$TOOLS" 135 101
    click_at "$TOOLS" 135 101
    add_element 0 2                       # picture with text: heading Purple
    hide_hints
    click_at "$EDITOR" $(element_at 20 40) 2
    choose_picture "$site/photo.png"
    palette_cell 13 2
    add_element 1 2                       # banner: caption Navy
    hide_hints
    click_at "$EDITOR" $(element_at 40 40) 2
    choose_picture "$site/banner.png"
    palette_cell 11 2
    import -window "$TOOLS" "$SHOTS/editor-tools-banner.png"
    # The guestbook last: it fills most of the view, and the other elements
    # are found in the free places left.
    add_element 1 0                       # guestbook: 700 pixels wide
    type_into 132 51 "700"

    # The page itself: title and first keyword.
    click_at "$EDITOR" 600 100
    click_at "$TOOLS" $(twips_px $((240 + 120 + 600))) $(twips_px $((600 + 300 + 300)))
    xdotool type --delay 30 "Garden page"
    click_at "$TOOLS" $(twips_px $((240 + 180 + 600))) $(twips_px $((600 + 1320 + 150)))
    xdotool type --delay 30 "garden"
    sleep 0.5
    import -window root "$SHOTS/editor.png" || fail "no screenshot"

    click_at "$EDITOR" $(($(twips_px 9120) + 46)) 11
    # Saving hides the editor and the tool window; the publish dialog follows.
    wait_until_gone "  Velorin" 30 || fail "the editor stayed after saving"
    publish=$(wait_for_program_window "$program" 400x167 15) || fail "no publish dialog after saving"
    sleep 0.5
    import -window root "$SHOTS/editor-publish.png"
    [ -f "$site/browsed" ] || fail "the page was not shown in the browser"
    grep -q "$site/WF/index.html" "$site/browsed" || fail "the browser was given $(cat "$site/browsed")"

    # "Передать позже": back to the chooser.
    click_at "$publish" $(twips_px $((2100 + 900))) $(twips_px $((1560 + 240)))
    wait_for_window "Velorin" 10 >/dev/null || fail "send later did not return to the chooser"
    kill "$program"
    wait "$program" 2>/dev/null
    SHOT_ON_FAIL=
    check_site "$site"
}

check_site() {
    local site=$1 page dom
    page=$(iconv -f UTF-16 -t UTF-8 "$site/TLS/UsFrm1" 2>/dev/null | tr -d '\r') || fail "no readable page file TLS/UsFrm1"
    for tag in TxtBoxes Lenta JPics Fotos Banners Gbook; do
        grep -qx "$tag" <<<"$page" || fail "the page file has no $tag record"
    done
    iconv -f UTF-16 -t UTF-8 "$site/TLS/Mnu" | grep -q "Home" || fail "the menu file does not name the page"
    for copy in Pic1.1 Fot1.1 Bnn1.1 scr447gb.php; do
        [ -f "$site/WF/$copy" ] || fail "WF/$copy is missing"
    done

    dom=$(headless_chromium --dump-dom "file://$site/WF/index.html")
    [ -n "$dom" ] || fail "Chromium shows nothing for WF/index.html"
    grep -q "<title>Garden page</title>" <<<"$dom" || fail "the page title is not in the HTML page"
    grep -qi 'content="garden"' <<<"$dom" || fail "the keyword is not in the HTML page"
    for copy in Pic1.1 Fot1.1 Bnn1.1; do
        grep -q "$copy" <<<"$dom" || fail "the decoded body does not show $copy"
    done
    grep -q 'Home' <<<"$dom" || fail "the menu is not in the page"
    grep -qi '<form' <<<"$dom" || fail "the guestbook form is not in the page"

    # What was styled through the panels.
    grep -q 'OrangeRed' <<<"$dom" || fail "the text window heading lost its colour"
    grep -q 'font-family:Arial' <<<"$dom" || fail "the text window heading is not in Arial"
    grep -qi 'href="http://example.org/garden"' <<<"$dom" || fail "the text line is no link"
    grep -qw 'Green' <<<"$dom" || fail "the text line lost its colour"
    grep -q 'Purple' <<<"$dom" || fail "the picture-with-text heading lost its colour"
    grep -q 'Navy' <<<"$dom" || fail "the banner caption lost its colour"
    grep -q 'width="700"' <<<"$dom" || fail "the guestbook is not 700 pixels wide"
    [ "$(identify -format '%w' "$site/WF/Pic1.1")" = 220 ] ||
        fail "the picture is $(identify -format '%wx%h' "$site/WF/Pic1.1"), not 220 wide"
    echo "editor: page made and saved; screenshots in $SHOTS/editor.png and editor-publish.png"
}

if [ "${2:-}" = "--inside" ]; then
    inside "$3"
    exit $?
fi

[ -x "$PROGRAM" ] || fail "$PROGRAM is missing"
run_on_virtual_screen "$0" "$BUILD"
