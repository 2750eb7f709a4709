#!/bin/bash
# Publishing a 1000-page site to an FTP server on 127.0.0.1 (pyftpdlib): the first
# publish of Velorin_FTP against `lftp -e "mirror -R"` of the same folder in the same
# run, then a publish with nothing changed. The machine may be shared: the two
# first publishes alternate for three rounds (each into a fresh folder), the
# publish with nothing changed runs five times, and the best time of each counts. Prints the times and the two ratios (targets: first
# <= 1.2 x lftp, unchanged <= 0.05 x first).
#   bench_upload.sh BUILD_DIR [pages]
set -euo pipefail
BUILD=$(cd "${1:?usage: bench_upload.sh BUILD_DIR [pages]}" && pwd)
PAGES=${2:-1000}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WORK=$(mktemp -d)
SERVER=
cleanup() {
    [ -n "$SERVER" ] && kill -- -"$SERVER" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# The site: pages of about 6 KB, one picture of about 20 KB per ten pages, and
# a guestbook's scripts and data files.
mkdir -p "$WORK/site/WF" "$WORK/ftp"
head -c 6000 /dev/urandom | base64 -w 100 >"$WORK/body"
for i in $(seq 1 "$PAGES"); do
    name=$([ "$i" = 1 ] && echo index.html || echo "$i.html")
    { echo "<html><head><title>Page $i</title></head><body>"; cat "$WORK/body"; echo "</body></html>"; } \
        >"$WORK/site/WF/$name"
    [ $((i % 10)) = 0 ] && head -c 20000 /dev/urandom >"$WORK/site/WF/Pic1.$i"
done
for f in scr447gb.php scr667config.php gbdat.php counter.php passwd.php; do
    echo "<?php ?>" >"$WORK/site/WF/$f"
done
files=$(ls -A "$WORK/site/WF" | wc -l)
bytes=$(du -sb "$WORK/site/WF" | cut -f1)

echo web > "$WORK/password"
setsid /usr/bin/python3 "$ROOT/tests/upload/servers/ftp_server.py" --root "$WORK/ftp" \
    --password-file "$WORK/password" --lifetime 1800 >"$WORK/port" 2>/dev/null &
SERVER=$!
for _ in $(seq 1 100); do [ -s "$WORK/port" ] && break; sleep 0.1; done
PORT=$(head -n 1 "$WORK/port")

# Times come from bash's own clock ($EPOCHREALTIME): no process starts to read it.
seconds() { echo "$2 - $1" | bc; }

publish() {
    VELORIN_UPLOAD_PASSWORD=web "$BUILD/Velorin_FTP" --site "$WORK/site" --protocol ftp --host 127.0.0.1 \
        --port "$PORT" --user web --remote "$1" --insecure-plain-ftp 2>/dev/null | tail -n 1
}
best() { echo "if ($1 < $2) $1 else $2" | bc -l; }
lftp_time=1000000
first_time=1000000
for round in 1 2 3; do
    start=$EPOCHREALTIME
    lftp -u web,web -p "$PORT" -e "set ftp:ssl-allow no; mirror -R $WORK/site/WF /lftp$round; quit" 127.0.0.1 >/dev/null
    lftp_time=$(best "$lftp_time" "$(seconds "$start" "$EPOCHREALTIME")")
    start=$EPOCHREALTIME
    first_line=$(publish "velorin$round")
    first_time=$(best "$first_time" "$(seconds "$start" "$EPOCHREALTIME")")
done
again_time=1000000
for round in 1 2 3 4 5; do
    start=$EPOCHREALTIME
    again_line=$(publish velorin3)
    again_time=$(best "$again_time" "$(seconds "$start" "$EPOCHREALTIME")")
done

[ "$(ls -A "$WORK/ftp/velorin3" | grep -vc '^\.htvelorin')" = "$files" ] || { echo "the publish is incomplete" >&2; exit 1; }

echo "site: $files files, $bytes bytes"
printf 'lftp mirror -R:         %6.3f s\n' "$lftp_time"
printf 'Velorin_FTP first:      %6.3f s  (%s)\n' "$first_time" "$first_line"
printf 'Velorin_FTP unchanged:  %6.3f s  (%s)\n' "$again_time" "$again_line"
printf 'first / lftp:           %6.3f   (target <= 1.2)\n' "$(echo "$first_time / $lftp_time" | bc -l)"
printf 'unchanged / first:      %6.3f   (target <= 0.05)\n' "$(echo "$again_time / $first_time" | bc -l)"
