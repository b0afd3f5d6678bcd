#!/usr/bin/env bash
# Takes docs/main-window.png, the main window over a realistic offer, and docs/preview.png, the preview of what other
# users receive for it (its one-line answer to XDCC LIST is cut by the server), in a private X server.
# Usage: scripts/screenshot.sh [path of pkwwin]   (default: build/release/pkwwin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pkwwin=$(realpath "${1:-$root/build/release/pkwwin}")
[ -x "$pkwwin" ] || { echo "no executable at $pkwwin" >&2; exit 2; }
command -v import >/dev/null || { echo "imagemagick's import is not installed" >&2; exit 2; }
source "$root/tests/e2e/x_session.sh"

work=$(mktemp -d)
app_pid=
cleanup() {
    set +e
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT

# The program folder, the client's Windows directory and the files on offer.
mkdir -p "$work/program" "$work/wine/drive_c/windows" "$work/files" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$pkwwin" "$work/program/pkwwin"
ini="$work/wine/drive_c/windows/mirc.ini"
printf '[mirc]\r\nnick=FileFox\r\n' >"$ini"

crlf() { printf '%s\r\n' "$@"; }
file_of() { truncate -s "$2" "$work/files/$1"; echo "$work/files/$1"; }

# A pack: comment flag, description, then "name:size" for each file. Sizes are summed as the editor does.
pack() {
    local flag=$1 description=$2 total=0 entry lines=()
    shift 2
    for entry in "$@"; do
        local path
        path=$(file_of "${entry%%:*}" "${entry##*:}")
        lines+=("\"$path\",\"${entry##*:}\"")
        total=$((total + ${entry##*:}))
    done
    crlf "\"$flag\"" "\"$description\"" "\"$total\"" ${lines[@]+"${lines[@]}"} '"^DONE^","^DONE^"'
}

{
    crlf '"2.00"' '"FileFox"' "\"$ini\"" '"0"' '"1"' '"1"' \
        '"[**] PACKS OFFERED. /MSG %N% XDCC SEND #N for autosend pack #N"' \
        "\"%T% Packs Offered. (%A%kb)  Type /CTCP %N% XDCC LIST for a list of files I'm offering.\"" \
        '"#%P% %D% [%F% file(s), %K%kb]"'
    pack 0 "Demo tracks, part 1" track1.mid:24576 track2.mid:31744 track3.mid:18432 intro.txt:2285
    pack 0 "Demo tracks, part 2" track4.mid:40960 track5.mid:27648
    pack 1 "---- Pictures ----"
    pack 0 "Harbour at dusk (wallpaper)" harbour.gif:186312
    pack 0 "Mountain panorama, 3 parts" pano1.gif:120000 pano2.gif:118500 pano3.gif:121250
    pack 1 "---- Tools ----"
    pack 0 "Text editor 2.1 (shareware)" edit21.zip:356120
    pack 0 "Unzip utility" unzip.zip:98304 unzip.txt:999
    pack 0 "Font pack" fonts.zip:512000
    pack 0 "Icon collection, 200 icons" icons.zip:233472
    pack 0 "Screen saver: aquarium" aquarium.zip:402114
    pack 0 "Chess engine and opening book" chess.zip:611800 book.bin:140000
    for _ in $(seq 13 22); do pack 0 ""; done
} >"$work/program/pkw1.ini"

start_x_session "$work" 660x500x24
export WINEPREFIX="$work/wine" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
"$work/program/pkwwin" >"$work/pkwwin.log" 2>&1 &
app_pid=$!
window=$(wait_for_window "Packwise for Windows")
xdotool windowactivate --sync "$window"
import -window root "$root/docs/main-window.png"
echo "wrote $root/docs/main-window.png"

# The preview, the last item of the Offer List menu, moved to the top left so that the small screen shows all of it.
xdotool key --clearmodifiers alt+o Up Return
preview=$(wait_for_window "Preview")
xdotool windowmove "$preview" 0 0
sleep 0.5 # the window manager moves the frame, then the program redraws
import -window "$preview" "$root/docs/preview.png"
echo "wrote $root/docs/preview.png"
