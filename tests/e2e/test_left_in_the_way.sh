#!/usr/bin/env bash
# What a crash or the user leaves in the program's way at start: a lock file that no running copy holds (empty,
# garbage, a link, a dangling link) is taken over, and a file of the user's at the single-instance socket's path is
# kept; a lock file that cannot be told free is named, and the program ends without its window.
# Usage: test_left_in_the_way.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

write_list_one
start_world_session
printf 'mine' >"$work/home/notes.txt"
socket=$(socket_path)
printf "the user's" >"$socket"
lock="$program/.pkwwin.lock"

for planted in empty garbage link dangling-link; do
    rm -rf "$lock"
    case $planted in
    empty) : >"$lock" ;;
    garbage) printf '\001\377 garbage' >"$lock" ;;
    link) ln -s "$work/home/notes.txt" "$lock" ;;
    dangling-link) ln -s "$work/home/gone" "$lock" ;;
    esac
    "$program/pkwwin" >"$work/pkwwin.log" 2>&1 &
    app_pid=$!
    main=$(wait_for_window "Packwise for Windows")
    # Exit with the mouse, and close the commands window.
    click_twips "$main" 6300 5610 3135 420
    keys_to_window "$(wait_for_window "Info")" Return
    expect_clean_exit
    [ "$(cat "$work/home/notes.txt")" = mine ] || fail "the file a lock file's link led to changed ($planted)"
    if [ ! -f "$socket" ] || [ "$(cat "$socket")" != "the user's" ]; then
        fail "the user's file at the socket's path is gone ($planted lock file)"
    fi
done

# A folder in the lock file's place cannot be told free: the start names it and ends.
rm -rf "$lock"
mkdir "$lock"
"$program/pkwwin" >"$work/pkwwin.log" 2>&1 &
app_pid=$!
keys_to_window "$(wait_for_window "Error")" Return
wait_for_exit "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 1 ] || fail "a start that cannot tell whether another copy runs ended with status $status"
[ -d "$lock" ] || fail "the folder in the lock file's place is gone"
[ "$(xdotool search --onlyvisible --name '^Packwise for Windows$' | wc -l)" -eq 0 ] || fail "a main window showed"
echo "PASS: left in the way"
