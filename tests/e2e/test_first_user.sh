#!/bin/bash
# The whole program as a first-time user meets it. On an empty site the user
# opens the first template of each collection in turn, names the page, types
# into a text window, saves and answers "Передать позже"; opens a page again
# from the chooser's list, deletes an element and saves (one page also gets a
# guestbook); and removes a page. Every step is checked in the files it
# writes, the HTML pages in headless Chromium (decoded body, element places,
# menu links) and the guestbook scripts under php -S. Screenshots of the
# chooser, the editor and the pages go to BUILD/e2e-shots/first-user-*.png.
# Usage: test_first_user.sh BUILD_DIR
set -u

BUILD=$(cd "${1:?usage: test_first_user.sh BUILD_DIR}" && pwd)
PROGRAM="$BUILD/velorin"
SHOTS="$BUILD/e2e-shots"
COLLECTIONS=(0 1 2)
PAGE_NAMES=(Home Family Company)
RECORD_SEPARATOR='~$#%ЪЪ№ // №ЪЪ%#$~'

fail() {
    echo "FAIL: $*" >&2
    [ -n "${SHOT_ON_FAIL:-}" ] && import -window root "$SHOTS/first-user-failure.png" 2>/dev/null
    exit 1
}

source "$(dirname "$0")/lib.sh"

shot() { import -window root "$SHOTS/first-user-$1.png" || fail "no screenshot $1"; }

# ---- page files --------------------------------------------------------------

# One line per record of page file $1: kind, index, then Left, Top, Width and
# Height in whole twips (halves to even, as the program rounds places).
# Text windows add whether they have a heading and the body's width and height;
# text lines add L_Run.
page_records() {
    iconv -f UTF-16 -t UTF-8 "$1" | tr -d '\r' | awk -v sep="$RECORD_SEPARATOR" '
        function whole(x,   r, f) { r = int(x); f = x - r; if (f > 0.5 || (f == 0.5 && r % 2)) r++; return r }
        function emit() {
            if (kind == "JPics") print kind, v[1], whole(v[9]), whole(v[8]), whole(v[10]), whole(v[7])
            else if (kind == "Banners") print kind, v[1], whole(v[23]), whole(v[22]), whole(v[25]), whole(v[21])
            else if (kind == "Fotos") print kind, v[1], whole(v[32]), whole(v[31]), whole(v[33]), whole(v[30])
            else if (kind == "TxtBoxes")
                print kind, v[1], whole(v[3]), whole(v[27]), whole(v[29]), whole(v[2]), (v[13] != ""), v[26], v[25]
            else if (kind == "Lenta") print kind, v[1], whole(v[15]), whole(v[14]), whole(v[16]), whole(v[13]), v[20]
            else if (kind == "Gbook") print kind, 0, whole(v[1]), whole(v[2]), 0, 0
            else if (kind == "Menu") print kind, 0, whole(v[1]), whole(v[2]), 0, 0
        }
        $0 == sep { if (kind != "") emit(); getline kind; n = 0; delete v; next }
        kind != "" { v[++n] = $0 }
        END { if (kind != "") emit() }'
}

# The page's short names and numbers from the menu file, "number name" a line.
menu_pages() {
    iconv -f UTF-16 -t UTF-8 "$SITE/TLS/Mnu" | tr -d '\r' | awk -v sep="$RECORD_SEPARATOR" '
        after_sep == 2 { number = $0; after_sep = 3; next }
        after_sep == 3 { print number, $0; after_sep = 0; next }
        after_sep == 1 { after_sep = ($0 == "LbLinks") ? 2 : 0; next }
        $0 == sep { after_sep = 1 }'
}

# A screenshot of page $1 in Chromium, named first-user-page-$1$2.png.
page_shot() {
    local file="$SHOTS/first-user-page-$1${2:+-$2}.png"
    headless_chromium --screenshot="$file" --window-size=1024,900 "file://$SITE/WF/$(html_name "$1")" >/dev/null
    [ -s "$file" ] || fail "no screenshot of $(html_name "$1")"
}

html_name() { if [ "$1" = 1 ]; then echo index.html; else echo "$1.html"; fi; }

# ---- the windows ---------------------------------------------------------------

# The canvas lies at 8, 23 in the editor and reaches its right edge, less the
# vertical scroll bar; the tool and hints windows stand beside the editor.
CANVAS_X=8
CANVAS_Y=23
VISIBLE_RIGHT=780
VISIBLE_BOTTOM=560

toolbar() {  # presses the editor's toolbar button whose picture starts at $1 twips
    click_at "$EDITOR" $(($(twips_px "$1") + 46)) 11
}
HINTS=3600 ADD=4980 DELETE=6360 SAVE=9120

# Shows collection $1 by its tab label.
choose_collection() {
    click_at "$CHOOSER" $(twips_px $((120 + 90 + $1 * 1275 + 637))) $(twips_px $((1740 + 780 + 180)))
    sleep 0.5
}

# The first preview of the gallery.
choose_first_template() {
    click_at "$CHOOSER" $(twips_px $((120 + 90 + 60 + 1342))) $(twips_px $((1740 + 1170 + 30 + 60 + 1785)))
}

# Double-clicks (or clicks, $2 = 1) row $1 of the chooser's page list, whose
# rows of 16 pixels start 10 pixels into the list.
choose_listed_page() {
    click_at "$CHOOSER" 60 $((64 + 16 * $1)) "${2:-2}"
}

# Waits for the editor and its tool window, which opens beside the editor,
# not over the page.
editor_opened() {
    EDITOR=$(wait_for_window "  Velorin" 15) || fail "the editor did not open for $1"
    TOOLS=$(wait_for_window "   Velorin Pro" 10) || fail "no tool window for $1"
    sleep 2.5
    windows_apart "$TOOLS" "$EDITOR" || fail "the tool window covers the editor of $1"
}

# Puts the hints window away.
hide_hints() {
    for _ in 1 2; do
        xdotool search --onlyvisible --name "^     Подсказки\$" >/dev/null 2>&1 || break
        toolbar $HINTS
        sleep 0.5
    done
    wait_until_gone "     Подсказки" 5 || fail "the hints window stayed over the canvas of $1"
}

# Types the page name into the tool window's page-name box after one click,
# slowly enough that the start-up prompt handles the name while it is typed:
# every letter lands in the box all the same.
name_page() {
    click_at "$TOOLS" $(twips_px $((170 + 600))) $(twips_px $((620 + 160)))
    xdotool type --delay 250 "$1"
    sleep 0.5
}

# Prints an editor point inside the body of the first text window of page
# file $1 that the user can see and click.
text_body_point() {
    page_records "$1" | awk -v cx=$CANVAS_X -v cy=$CANVAS_Y -v right=$VISIBLE_RIGHT -v bottom=$VISIBLE_BOTTOM '
        $1 == "TxtBoxes" {
            # The body stands 35 twips right of the window and 30 below it, or
            # under the 285-twip heading and its 85-twip gap.
            left = cx + int(($3 + 35) / 15); top = cy + int(($4 + 30 + ($7 ? 370 : 0)) / 15)
            w = int($8 / 15); h = int($9 / 15)
            x = left + (w / 2 < 40 ? int(w / 2) : 40); y = top + (h / 2 < 30 ? int(h / 2) : 30)
            if (x <= right && y <= bottom) { print x, y; exit }
        }'
}

# Saves the page; the preview goes to the browser stub and the publish dialog
# is answered "Передать позже". $1 names the HTML file the preview must show.
save_and_send_later() {
    local publish before
    before=$(wc -l <"$SITE/browsed")
    toolbar $SAVE
    wait_until_gone "  Velorin" 30 || fail "the editor stayed after saving $1"
    publish=$(wait_for_program_window "$PROGRAM_PID" 400x167 15) || fail "no publish dialog after saving $1"
    sleep 0.3
    [ "$(wc -l <"$SITE/browsed")" -gt "$before" ] || fail "the saved $1 was not shown in the browser"
    [ "$(tail -n 1 "$SITE/browsed")" = "$SITE/WF/$1" ] ||
        fail "the browser was given $(tail -n 1 "$SITE/browsed") instead of WF/$1"
    click_at "$publish" $(twips_px $((2100 + 900))) $(twips_px $((1560 + 240)))
    CHOOSER=$(wait_for_chooser 10) || fail "\"Передать позже\" did not return to the chooser"
    sleep 0.5
}

# The visible windows titled "Velorin" other than the 800 x 600 chooser: the
# program's questions and the publish dialog.
small_velorin_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Velorin$' 2>/dev/null); do
        xdotool getwindowgeometry "$id" | grep -q 'Geometry: 800x600$' || echo "$id"
    done
}

# Waits for the chooser (titled "Velorin" like the questions, but 800 x 600).
wait_for_chooser() { wait_for_sized_window "$1" 800x600 --name '^Velorin$'; }

# Answers "Да" (the default button) to the program's question about $1 and
# waits for the question to go.
answer_yes() {
    local box=""
    for _ in $(seq 1 50); do
        box=$(small_velorin_windows | head -n 1)
        [ -n "$box" ] && break
        sleep 0.2
    done
    [ -n "$box" ] || fail "no question for $1"
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key Return
    for _ in $(seq 1 25); do
        small_velorin_windows | grep -qx "$box" || return 0
        sleep 0.2
    done
    fail "the question for $1 stayed open"
}

# ---- the user's steps -----------------------------------------------------------

# A new page from the first template of collection $1: page number $2, name $3.
make_page() {
    local collection=$1 number=$2 name=$3 template="$BUILD/TLS/Tmp$1_0" point typed
    [ -f "$template" ] || fail "collection $collection has no first template TLS/Tmp${collection}_0"
    choose_collection "$collection"
    shot "chooser-$collection"
    choose_first_template
    editor_opened "template ${collection}_0"
    name_page "$name"
    hide_hints "template ${collection}_0"

    point=$(text_body_point "$template")
    [ -n "$point" ] || fail "template ${collection}_0 shows no text window body to type into"
    typed="Typed by the first user on page $number"
    # shellcheck disable=SC2086
    click_at "$EDITOR" $point
    xdotool key ctrl+End
    xdotool type --delay 25 " $typed"
    sleep 0.5
    shot "editor-$collection"

    save_and_send_later "$(html_name "$number")"
    [ -f "$SITE/TLS/UsFrm$number" ] || fail "saving template ${collection}_0 wrote no TLS/UsFrm$number"
    iconv -f UTF-16 -t UTF-8 "$SITE/TLS/UsFrm$number" | grep -qF "$typed" ||
        fail "the page file of page $number lacks the typed text"
    menu_pages | grep -qx "$number $name" || fail "the menu file does not list page $number as $name"
    cmp -s "$template" "$SITE/TLS/Tmp${collection}_0" || fail "saving changed the template Tmp${collection}_0"
    TYPED[$number]=$typed
    page_shot "$number"
}

# The element of page file $1 to delete: the first picture, picture with text,
# banner, text window or text line (in that order) with a point that no other
# element and not the menu covers and that the user sees. Prints kind, index,
# x and y in the editor.
element_to_delete() {
    local menu
    menu=$(menu_box "$2")
    page_records "$1" | awk -v cx=$CANVAS_X -v cy=$CANVAS_Y -v right=$VISIBLE_RIGHT -v bottom=$VISIBLE_BOTTOM \
        -v menu="$menu" '
        function inside(i, x, y) { return x >= L[i] && x < L[i] + W[i] && y >= T[i] && y < T[i] + H[i] }
        $1 == "Menu" || $1 == "Gbook" { next }
        { n++; K[n] = $1; I[n] = $2; L[n] = cx + int($3 / 15); T[n] = cy + int($4 / 15)
          W[n] = int($5 / 15); H[n] = int($6 / 15) }
        END {
            split(menu, m, " "); n++; K[n] = "Menu"; L[n] = cx + m[1]; T[n] = cy + m[2]; W[n] = m[3]; H[n] = m[4]
            split("JPics Fotos Banners TxtBoxes Lenta", order, " ")
            split("0.5 0.25 0.75 0.1 0.9", f, " ")
            for (o = 1; o <= 5; o++) for (i = 1; i < n; i++) if (K[i] == order[o])
                for (a = 1; a <= 5; a++) for (b = 1; b <= 5; b++) {
                    x = L[i] + int(W[i] * f[a]); y = T[i] + int(H[i] * f[b])
                    if (x > right || y > bottom || x < cx + 2 || y < cy + 2) continue
                    covered = 0
                    for (j = 1; j <= n; j++) if (j != i && inside(j, x, y)) covered = 1
                    if (!covered) { print K[i], I[i], x, y; exit }
                }
        }'
}

# The menu frame of page $1 as its HTML page places it: left and top in canvas
# pixels, width and height.
menu_box() {
    iconv -f cp1251 -t utf-8 "$SITE/WF/$(html_name "$1")" |
        sed -n 's/.*<table border="0" bgcolor=[^ ]*  style=" position: absolute; width:\([0-9]*\)px; height: \([0-9]*\)px; left: \([0-9]*\)px; top:\([0-9]*\)px.*/\3 \4 \1 \2/p' |
        awk '{ print $1, $2 - 70, $3, $4 }'
}

picture_copy() {
    case $1 in
    JPics) echo "Pic$2.$3" ;;
    Fotos) echo "Fot$2.$3" ;;
    Banners) echo "Bnn$2.$3" ;;
    esac
}

# Adds the guestbook to page $1 and, as it comes up over the page's elements,
# drags it by its marker to a free place of the canvas.
add_guestbook() {
    local dialog marker free
    toolbar $ADD
    dialog=$(wait_for_window "   Добавить элемент" 10) || fail "no add-element dialog"
    click_at "$dialog" $(twips_px $((90 + 2175 + 90 + 937))) $(twips_px $((150 + 300 + 487)))
    wait_until_gone "   Добавить элемент" 5 || fail "the add-element dialog stayed open"
    sleep 0.5
    marker=$(marker_place "$EDITOR" $CANVAS_X $CANVAS_Y $VISIBLE_RIGHT $VISIBLE_BOTTOM) ||
        fail "no red marker on the new guestbook"
    free=$(free_canvas_point "$SITE/TLS/UsFrm$1" "$1")
    [ -n "$free" ] || fail "page $1 has no free place for the guestbook"
    # shellcheck disable=SC2086
    drag_in "$EDITOR" $marker $free
    GUESTBOOK_DROP=$free
}

# A point of the visible canvas that no element of page file $1 and not the
# menu of page $2 covers, as low and as far left as there is one.
free_canvas_point() {
    page_records "$1" | awk -v cx=$CANVAS_X -v cy=$CANVAS_Y -v right=$VISIBLE_RIGHT -v bottom=$VISIBLE_BOTTOM \
        -v menu="$(menu_box "$2")" '
        $1 != "Menu" && $1 != "Gbook" { n++; L[n] = cx + int($3 / 15); T[n] = cy + int($4 / 15)
            W[n] = int($5 / 15); H[n] = int($6 / 15) }
        END {
            split(menu, m, " "); n++; L[n] = cx + m[1]; T[n] = cy + m[2]; W[n] = m[3]; H[n] = m[4]
            for (y = bottom - 20; y > cy + 20; y -= 10) for (x = cx + 20; x < right - 20; x += 10) {
                free = 1
                for (j = 1; j <= n; j++)
                    if (x >= L[j] - 4 && x < L[j] + W[j] + 4 && y >= T[j] - 4 && y < T[j] + H[j] + 4) free = 0
                if (free) { print x, y; exit }
            }
        }'
}

# Drags with the left button inside window $1 from $2, $3 to $4, $5, in steps.
drag_in() {
    local pos x y
    pos=$(xdotool getwindowgeometry "$1" | awk '/Position:/ { print $2 }')
    x=${pos%,*}
    y=${pos#*,}
    xdotool mousemove --sync $((x + $2 + 2)) $((y + $3 + 2))
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --sync $((x + $2 + 2 + ($4 - $2) * step / 10)) $((y + $3 + 2 + ($5 - $3) * step / 10))
        sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
    sleep 0.5
}

# Opens page $1 (row $2 of the list) again, deletes one element and saves; with
# $3 = guestbook it also adds a guestbook.
edit_page_again() {
    local number=$1 row=$2 target kind index x y copy left top
    choose_listed_page "$row"
    editor_opened "page $number"
    hide_hints "page $number"
    target=$(element_to_delete "$SITE/TLS/UsFrm$number" "$number")
    [ -n "$target" ] || fail "page $number shows no element the user could select to delete"
    read -r kind index x y <<<"$target"
    click_at "$EDITOR" "$x" "$y"
    toolbar $DELETE
    answer_yes "deleting $kind $index of page $number"
    sleep 0.3
    if [ "${3:-}" = guestbook ]; then
        add_guestbook "$number"
    fi
    shot "editor-again-$number"
    save_and_send_later "$(html_name "$number")"

    page_records "$SITE/TLS/UsFrm$number" | grep -q "^$kind $index " &&
        fail "$kind $index was deleted from page $number but is still in its page file"
    copy=$(picture_copy "$kind" "$index" "$number")
    [ -z "$copy" ] || [ ! -e "$SITE/WF/$copy" ] || fail "the picture copy WF/$copy of the deleted $kind stayed"
    if [ "${3:-}" = guestbook ]; then
        local gbook
        gbook=$(page_records "$SITE/TLS/UsFrm$number" | awk '$1 == "Gbook" { print $3, $4 }')
        [ -n "$gbook" ] || fail "the guestbook was not saved on page $number"
        read -r x y <<<"$GUESTBOOK_DROP"
        read -r left top <<<"$gbook"
        # Dropped by its marker's corner: within a few pixels of the drop point.
        [ $((left / 15 - (x - CANVAS_X))) -ge -3 ] && [ $((left / 15 - (x - CANVAS_X))) -le 3 ] &&
            [ $((top / 15 - (y - CANVAS_Y))) -ge -3 ] && [ $((top / 15 - (y - CANVAS_Y))) -le 3 ] ||
            fail "the guestbook dropped at canvas $((x - CANVAS_X)),$((y - CANVAS_Y)) was saved at $left,$top twips"
        for script in scr447gb.php scr667config.php gbdat.php; do
            [ -f "$SITE/WF/$script" ] || fail "WF/$script is missing after saving the guestbook page"
        done
    fi
    echo "first-user: page $number opened again, $kind $index deleted${3:+, guestbook added}"
}

# Removes page $1 (row $2 of the list) with the chooser's "Удалить".
remove_page() {
    local number=$1 row=$2
    choose_listed_page "$row" 1
    click_at "$CHOOSER" $(twips_px $((9300 + 900))) $(twips_px $((810 + 240)))
    answer_yes "removing page $number"
    CHOOSER=$(wait_for_chooser 10) || fail "the chooser did not come back after removing page $number"
    sleep 0.5
    shot "chooser-after-removal"
    [ ! -e "$SITE/TLS/UsFrm$number" ] || fail "TLS/UsFrm$number stayed after removing page $number"
    menu_pages | grep -q "^$number " && fail "the menu file still lists the removed page $number"
    [ "$(menu_pages | wc -l)" -eq 2 ] || fail "the menu file lists $(menu_pages | wc -l) pages after the removal"
}

# ---- the pages in a browser ---------------------------------------------------------

# Appended to a copy of a page: lists every absolutely placed box, after the
# body script wrote them, as "TAG left top source".
PROBE="<script>var r=[];document.querySelectorAll('*').forEach(function(e){\
if(getComputedStyle(e).position=='absolute'){var b=e.getBoundingClientRect();\
r.push(e.tagName+' '+Math.round(b.left)+' '+Math.round(b.top)+' '+(e.getAttribute('src')||''));}});\
var p=document.createElement('pre');p.id='probe';p.textContent=r.join(';');\
document.body.appendChild(p);</script>"

check_page_in_browser() {
    local number=$1 html dom boxes expected probe
    html=$(html_name "$number")
    probe="$SITE/WF/probe$number.html"
    { cat "$SITE/WF/$html"; printf '%s' "$PROBE"; } >"$probe"
    dom=$(headless_chromium --dump-dom "file://$probe")
    rm -f "$probe"
    grep -q 'id="probe"' <<<"$dom" || fail "Chromium did not run the scripts of $html"
    boxes=$(sed -n 's/.*<pre id="probe">\([^<]*\)<\/pre>.*/\1/p' <<<"$dom" | tr ';' '\n')

    grep -qF "${TYPED[$number]}" <<<"$dom" || fail "the decoded body of $html lacks the typed text"
    # Pictures stand at their place plus the page's 70 pixels; text window
    # headings and bodies at the element's place plus their own offset inside it
    # (45/30 and 35/30 twips, the body 370 lower under a heading), each rounded to
    # pixels as the canvas does, plus 70; the guestbook form at its place rounded
    # to pixels plus 70.
    expected=$(page_records "$SITE/TLS/UsFrm$number" | awk -v n="$number" '
        function px(t) { return int(t / 15) }
        function rounded(x,   r, f) { r = int(x); f = x - r; if (f > 0.5 || (f == 0.5 && r % 2)) r++; return r }
        $1 == "JPics" { print "IMG", px($3), px($4) + 70, "Pic" $2 "." n }
        $1 == "TxtBoxes" && $7 { print "INPUT", px($3) + rounded(45 / 15), px($4) + rounded(30 / 15) + 70 }
        $1 == "TxtBoxes" { print "TEXTAREA", px($3) + rounded(35 / 15), px($4) + rounded((30 + ($7 ? 370 : 0)) / 15) + 70 }
        $1 == "Gbook" { print "TABLE", rounded($3 / 15), rounded($4 / 15) + 70 }')
    grep -q '^\(IMG\|INPUT\|TEXTAREA\) ' <<<"$expected" ||
        fail "page $number has no picture or text window to find in the browser"
    while read -r box; do
        grep -q "^$box\( \|\$\)" <<<"$boxes" || fail "$html shows no \"$box\" (page file place); it has: $(tr '\n' ';' <<<"$boxes")"
    done <<<"$expected"

    while read -r page name; do
        grep -q "<a href=\"$(html_name "$page")\"[^>]*>$name *</a>" <<<"$dom" ||
            fail "the menu of $html has no link to $(html_name "$page") named $name"
    done < <(menu_pages)
    page_shot "$number" edited
    echo "first-user: $html decoded, $(wc -l <<<"$expected") element places and $(menu_pages | wc -l) menu links checked"
}

# The guestbook page's scripts under php -S, in a copy of WF laid out as the
# upload puts it on the server (the script as gb.php, its configuration as
# config.php): a visitor's record posted through the form's script is listed
# by it.
check_guestbook() {
    local page=$1 html action port server dir listing
    html="$SITE/WF/$(html_name "$page")"
    action=$(iconv -f cp1251 -t utf-8 "$html" | sed -n 's/.*<form action=\([^ >]*\) method=post>.*/\1/p' | head -n 1)
    [ -n "$action" ] || fail "$(html_name "$page") has no guestbook form"
    for field in a33 a37 a38 a70; do
        grep -q "name=$field" "$html" || fail "the guestbook form has no field $field"
    done

    dir=$(mktemp -d)
    mkdir "$dir/www"
    cp -r "$SITE/WF/." "$dir/www/"
    mv "$dir/www/scr447gb.php" "$dir/www/gb.php"
    mv "$dir/www/scr667config.php" "$dir/www/config.php"
    [ -f "$dir/www/$action" ] || fail "the guestbook form posts to $action, which the server copy lacks"
    for _ in 1 2 3 4 5; do
        port=$((20000 + RANDOM % 30000))
        setsid php -d error_reporting=-1 -d display_errors=0 -d log_errors=1 -d error_log="$dir/php.log" \
            -d session.save_path="$dir" -d sendmail_path="cat >> $dir/mail.txt" \
            -S "127.0.0.1:$port" -t "$dir/www" >"$dir/server.out" 2>&1 &
        server=$!
        for _ in $(seq 1 25); do
            curl -s -o /dev/null "http://127.0.0.1:$port/$action" && break
            sleep 0.2
        done
        curl -s -o /dev/null "http://127.0.0.1:$port/$action" && kill -0 "$server" 2>/dev/null && break
        kill -- -"$server" 2>/dev/null
        server=
    done
    [ -n "$server" ] || fail "php -S did not start"
    printf 'Отправить' | iconv -f utf-8 -t cp1251 >"$dir/send"
    curl -s -o "$dir/posted.html" -X POST "http://127.0.0.1:$port/$action" \
        --data-urlencode "a66=a2" --data-urlencode "a33=Visitor Ann" --data-urlencode "a37=Tula" \
        --data-urlencode "a38=A first visit to this site" --data-urlencode "a70@$dir/send"
    listing=$(curl -s "http://127.0.0.1:$port/$action")
    kill -- -"$server" 2>/dev/null
    grep -q "Visitor Ann" <<<"$listing" && grep -q "A first visit to this site" <<<"$listing" ||
        fail "the guestbook script does not list the posted record: $(head -c 400 <<<"$listing")"
    if [ -s "$dir/php.log" ] && grep -qi 'error\|warning' "$dir/php.log"; then
        fail "PHP reported: $(head -n 5 "$dir/php.log")"
    fi
    rm -rf "$dir"
    echo "first-user: a record posted through $action is listed by it"
}

# ---- the run --------------------------------------------------------------------

inside() {
    SITE=$1
    SHOT_ON_FAIL=1
    mkdir -p "$SHOTS"
    rm -f "$SHOTS"/first-user-*.png
    cat >"$SITE/browser.sh" <<STUB
#!/bin/sh
echo "\$1" >> "$SITE/browsed"
exec sleep 120
STUB
    chmod +x "$SITE/browser.sh"
    : >"$SITE/browsed"
    declare -ga TYPED

    VELORIN_BROWSER="$SITE/browser.sh" "$PROGRAM" --root "$SITE" &
    PROGRAM_PID=$!
    CHOOSER=$(wait_for_chooser 30) || fail "no page chooser"
    sleep 0.5

    local number=0
    for collection in "${COLLECTIONS[@]}"; do
        number=$((number + 1))
        make_page "$collection" "$number" "${PAGE_NAMES[$((number - 1))]}"
        echo "first-user: template ${collection}_0 saved as page $number"
    done
    shot "chooser-pages"

    # The list shows the pages in menu order: page n in row n - 1.
    edit_page_again 3 2
    edit_page_again 2 1
    edit_page_again 1 0 guestbook

    for page in 1 2 3; do
        check_page_in_browser "$page"
    done
    check_guestbook 1

    remove_page 2 1
    [ ! -e "$SITE/WF/2.html" ] || fail "removing page 2 left its HTML page WF/2.html"
    for page in 1 3; do
        grep -q 'href="2.html"' "$SITE/WF/$(html_name "$page")" &&
            fail "the menu of $(html_name "$page") still links the removed page"
    done
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null
    SHOT_ON_FAIL=
    echo "first-user: three pages made, edited and checked, page 2 removed with its files; screenshots in $SHOTS/first-user-*.png"
}

if [ "${2:-}" = "--inside" ]; then
    inside "$3"
    exit $?
fi

[ -x "$PROGRAM" ] || fail "$PROGRAM is missing"
run_on_virtual_screen "$0" "$BUILD"
