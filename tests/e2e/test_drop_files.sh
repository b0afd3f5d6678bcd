#!/usr/bin/env bash
# Files dragged from another program onto pack 3 of the real pkwwin, by a real drag (XDND) under Xvfb: the mouse
# pressed on the drag source, moved in several steps onto pack 3's description box and released there. Both files
# land in pack 3's first free slots with their sizes, and Save writes them there; the drag source is told "copy" and
# is ended by its process id. A second drag brings addresses: a file of this computer named "file://localhost/...",
# which lands in the next slot, and a file of the host "tmp" ("file://tmp/..."), a web and a mail address, which one
# notice says were left out.
# Usage: test_drop_files.sh PATH_OF_PKWWIN   (PKW_DRAG_SOURCE: the drag source built from DragSource.cpp)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"
[ -x "${PKW_DRAG_SOURCE:-}" ] || fail "PKW_DRAG_SOURCE names no drag source program"

# Drags its arguments (files or addresses) from a new drag source onto pack 3's description box of window $1.
drag_source_pid=
drag_onto_pack_three() {
    local main=$1
    shift
    # Only one drag source at a time: both would have the same title.
    if [ -n "$drag_source_pid" ]; then
        kill "$drag_source_pid"
        wait "$drag_source_pid" 2>/dev/null || true
    fi
    "$PKW_DRAG_SOURCE" "$@" >"$work/drag.log" 2>&1 &
    drag_source_pid=$!
    helper_pids+=($!)
    local source_window
    source_window=$(wait_for_window "Drag Source")
    # Beside the main window, not over it.
    xdotool windowmove "$source_window" 800 300
    for _ in $(seq 100); do
        xdotool getwindowgeometry "$source_window" | grep -q 'Position: 8[0-9][0-9],' && break
        sleep 0.1
    done
    xdotool windowactivate --sync "$source_window"

    # Pack 3's description box, in pixels of the main window (twips 750 840 2310 255 below an 18-pixel menu bar).
    local target_x=$(((750 + 2310 / 2) * 96 / 1440))
    local target_y=$(((840 + 255 / 2) * 96 / 1440 + MENU_BAR_PIXELS))
    xdotool mousemove --window "$source_window" 120 80
    sleep 0.2
    xdotool mousedown 1
    # Each step waits for the two programs to trade their drag messages, as a hand moving the mouse would.
    local step offset
    for step in 10 25 40; do
        xdotool mousemove --window "$source_window" $((120 + step)) 80
        sleep 0.2
    done
    for offset in 60 30 10 0; do
        xdotool mousemove --window "$main" $((target_x + offset)) $((target_y + offset / 3))
        sleep 0.3
    done
    xdotool mouseup 1
    for _ in $(seq 100); do
        grep -q "drag ended" "$work/drag.log" && break
        sleep 0.1
    done
    grep -q "drag ended: copy" "$work/drag.log" || fail "the drag did not end in a copy: $(cat "$work/drag.log")"
}

# Saves, and prints pack 3's lines in pkw1.ini: those after the second "^DONE^" line, up to the third.
save_and_show_pack_three() {
    click_twips "$main" 6300 4590 3135 420
    local saved
    saved=$(wait_for_window "(Save|Check Before Saving)")
    if [ "$(xdotool getwindowname "$saved")" = "Check Before Saving" ]; then
        # Pack 3 has its files but no description: the check says it will not be offered.
        keys_to_window "$saved" alt+s
        saved=$(wait_for_window "Save")
    fi
    keys_to_window "$saved" Return
    awk '/\^DONE\^/ { done++; next } done == 2' "$program/pkw1.ini" | tr -d '\r'
}

write_list_one
mkdir "$work/files"
first="$work/files/first.zip"
second="$work/files/second file.zip" # a blank, which the URL carries as %20
third="$work/files/third.zip"
head -c 1500 /dev/zero >"$first"
head -c 70000 /dev/zero >"$second"
head -c 500 /dev/zero >"$third"

start_pkwwin
main=$(wait_for_window "Packwise for Windows")
drag_onto_pack_three "$main" "$first" "$second"

# The drop completes in pkwwin's own time after the drag source has seen it end, so Save is repeated until the
# files are there.
expected=$(printf '%s\n' '"0"' '""' '"71500"' "\"$first\",\"1500\"" "\"$second\",\"70000\"")
for _ in $(seq 10); do
    pack3=$(save_and_show_pack_three)
    [ "$pack3" = "$expected" ] && break
    sleep 0.2
done
[ "$pack3" = "$expected" ] || fail "pack 3 in pkw1.ini is:
$pack3
expected:
$expected"

drag_onto_pack_three "$main" "file://localhost$third" "file://tmp/other.zip" "http://example.org/a.zip" \
    "mailto:someone@example.org"
# This drop says what it left out once it has completed.
notice=$(wait_for_window "Notice")
keys_to_window "$notice" Return
expected=$(printf '%s\n' '"0"' '""' '"72000"' "\"$first\",\"1500\"" "\"$second\",\"70000\"" "\"$third\",\"500\"")
pack3=$(save_and_show_pack_three)
[ "$pack3" = "$expected" ] || fail "after the addresses, pack 3 in pkw1.ini is:
$pack3
expected:
$expected"

click_twips "$main" 6300 5610 3135 420
info=$(wait_for_window "Info")
keys_to_window "$info" Return
expect_clean_exit
echo "PASS: files dragged onto pack 3 are in its slots with their sizes; addresses of no file here are left out"
