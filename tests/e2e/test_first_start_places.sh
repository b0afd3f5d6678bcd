#!/usr/bin/env bash
# The first start, end to end, wherever the client keeps mirc.ini: in its own folder Packwise finds it and asks
# nothing; nowhere it looks, it asks once (the picker opened once, never a second time), and a Cancel says that
# Packwise will close before it ends; a later start with list 1 in place asks nothing.
# Usage: test_first_start_places.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"
start_x_session "$work"
export WINEPREFIX="$work/wine" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"

run_pkwwin() {
    "$program/pkwwin" >>"$work/pkwwin.log" 2>&1 &
    app_pid=$!
}

# Waits for the first of the named windows to show and prints its name; fails when another named window shows
# first or none does.
first_window() {
    local tries name
    for tries in $(seq 300); do
        for name in "$@"; do
            [ -n "$(find_windows --name "^$name\$")" ] && { echo "$name"; return 0; }
        done
        sleep 0.1
    done
    fail "none of these windows appeared: $*"
}

# Fails when a window of this name shows within a second.
expect_no_window() {
    local tries
    for tries in $(seq 10); do
        [ -z "$(find_windows --name "^$1\$")" ] || fail "$2"
        sleep 0.1
    done
}

exit_pkwwin() {
    keys_to_window "$(wait_for_window "Packwise for Windows")" shift+Tab space
    keys_to_window "$(wait_for_window "Info")" Return
    expect_clean_exit
}

# A start with list 1 in place: the main window, with no notice and no picker before it.
later_start_asks_nothing() {
    run_pkwwin
    [ "$(first_window "Packwise for Windows" "Notice" "Pick File")" = "Packwise for Windows" ] ||
        fail "a later start with list 1 in place asked again"
    exit_pkwwin
}

fresh_program_folder() {
    find "$program" -mindepth 1 ! -name pkwwin -delete
}

# In the client's own folder: set up without a question.
client_dir="$work/wine/drive_c/Program Files/mIRC"
mkdir -p "$client_dir"
mv "$windows/mirc.ini" "$client_dir/mirc.ini"
run_pkwwin
keys_to_window "$(wait_for_window "Notice")" Return
[ "$(first_window "Packwise for Windows" "Pick File" "Notice")" = "Packwise for Windows" ] ||
    fail "Packwise asked although mirc.ini is in the client's folder"
grep -q '=/pkwon ' "$client_dir/mirc.ini" || fail "the client's folder's mirc.ini was not set up"
exit_pkwwin
later_start_asks_nothing

# Nowhere Packwise looks: one notice, the picker once, then the set-up notice and the main window.
fresh_program_folder
mkdir -p "$work/elsewhere"
mv "$client_dir/mirc.ini" "$work/elsewhere/mirc.ini"
run_pkwwin
keys_to_window "$(wait_for_window "Notice")" Return
picker=$(wait_for_window "Pick File")
click_twips_in_dialog "$picker" 120 120 4455 285
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/elsewhere/mirc.ini"
xdotool key --clearmodifiers Return
for tries in $(seq 100); do
    [ -n "$(find_windows --name '^Pick File$')" ] || break
    sleep 0.1
done
keys_to_window "$(wait_for_window "Notice")" Return
[ "$(first_window "Packwise for Windows" "Pick File")" = "Packwise for Windows" ] || fail "the picker opened twice"
grep -q '=/pkwon ' "$work/elsewhere/mirc.ini" || fail "the picked mirc.ini was not set up"
exit_pkwwin
later_start_asks_nothing

# A Cancel of the picker: a notice says that Packwise will close, then it ends, having written nothing.
fresh_program_folder
rm "$work/elsewhere/mirc.ini"
run_pkwwin
keys_to_window "$(wait_for_window "Notice")" Return
keys_to_window "$(wait_for_window "Pick File")" Escape
keys_to_window "$(wait_for_window "Notice")" Return
expect_no_window "Pick File" "the picker opened again after a Cancel"
expect_clean_exit
[ "$(ls -A "$program")" = pkwwin ] || fail "a cancelled first start wrote files: $(ls -A "$program")"
echo "PASS: first start, wherever mirc.ini is"
