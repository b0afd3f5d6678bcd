#!/usr/bin/env bash
# The keyboard and the screen as a desktop user expects, end to end with real keys and a real window manager: Enter
# presses the push button that has the focus, Ctrl+S saves from a description box, and the windows the main window
# opens come up centred over it wherever it stands.
# Usage: test_keys_and_places.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

write_list_one

start_pkwwin
main=$(wait_for_window "Packwise for Windows")
# Away from where the program would place a window of its own.
xdotool windowmove --sync "$main" 520 430

# The centre of window $1 on the screen, as "x y".
centre_of() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

# Fails unless window $2 (named $1) stands centred over the main window, give or take half a title bar (Qt
# centres a window before the window manager has told it how tall its frame is).
expect_centred() {
    local name=$1 id=$2 mx my dx dy
    read -r mx my <<<"$(centre_of "$main")"
    read -r dx dy <<<"$(centre_of "$id")"
    local off=$(((dx - mx) * (dx - mx) + (dy - my) * (dy - my)))
    [ "$off" -le 900 ] || fail "$name is centred at $dx,$dy, the main window at $mx,$my"
}

# Enter on a focused button: a press on More Options that is released elsewhere gives it the focus but no click,
# as a person who thought better of it; then Enter.
read -r x y <<<"$((6300 + 3135 / 2)) $((5100 + 420 / 2))"
x=$((x * 96 / 1440))
y=$((y * 96 / 1440 + MENU_BAR_PIXELS))
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" "$x" "$y" mousedown 1
xdotool mousemove --window "$main" 20 8 mouseup 1
sleep 0.3
! xdotool search --onlyvisible --name '^Packwise Options$' >/dev/null 2>&1 || fail "the press released elsewhere clicked"
keys_to_window "$main" Return
options=$(wait_for_window "Packwise Options")
expect_centred "Packwise Options" "$options"
keys_to_window "$options" Escape
for tries in $(seq 100); do
    xdotool search --onlyvisible --name '^Packwise Options$' >/dev/null 2>&1 || break
    sleep 0.1
done

# The preview, from its menu item.
keys_to_window "$main" alt+o
sleep 0.3
xdotool key --clearmodifiers p
preview=$(wait_for_window "Preview.*")
expect_centred "Preview" "$preview"
keys_to_window "$preview" Escape
for tries in $(seq 100); do
    xdotool search --onlyvisible --name '^Preview' >/dev/null 2>&1 || break
    sleep 0.1
done

# Ctrl+S in pack 3's description box saves what is being typed.
click_twips "$main" 750 840 2310 255
xdotool type --delay 20 "Saved by keys"
xdotool key --clearmodifiers ctrl+s
saved=$(wait_for_window "Save")
expect_centred "the Save message" "$saved"
keys_to_window "$saved" Return
description=$(sed -n 19p "$program/pkw1.ini")
[ "$description" = $'"Saved by keys"\r' ] || fail "pack 3's description in pkw1.ini is $description"

click_twips "$main" 6300 5610 3135 420
info=$(wait_for_window "Info")
expect_centred "Info" "$info"
keys_to_window "$info" Return
expect_clean_exit
echo "PASS: keys and places"
