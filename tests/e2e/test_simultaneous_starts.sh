#!/usr/bin/env bash
# Two copies started at the same moment on one program folder: one shows its window, the other asks it to come to
# the front and ends unseen, rather than saying that it could not be asked.
# Usage: test_simultaneous_starts.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

write_list_one
start_world_session
for run in $(seq 5); do
    "$program/pkwwin" >"$work/a.log" 2>&1 &
    a=$!
    "$program/pkwwin" >"$work/b.log" 2>&1 &
    b=$!
    helper_pids+=("$a" "$b")
    main=$(wait_for_window "Packwise for Windows")
    ended=
    for _ in $(seq 100); do
        kill -0 "$a" 2>/dev/null || { ended=$a && break; }
        kill -0 "$b" 2>/dev/null || { ended=$b && break; }
        sleep 0.1
    done
    notices=$(xdotool search --onlyvisible --name '^Notice$' 2>/dev/null | wc -l) || true
    [ "$notices" -eq 0 ] || fail "run $run: the later start said it could not ask the running copy"
    [ -n "$ended" ] || fail "run $run: neither copy ended"
    wait "$ended" || fail "run $run: the later start ended with status $?"
    running=$([ "$ended" = "$a" ] && echo "$b" || echo "$a")
    click_twips "$main" 6300 5610 3135 420
    keys_to_window "$(wait_for_window "Info")" Return
    wait_for_exit "$running"
    wait "$running" || fail "run $run: the running copy ended with status $?"
done
echo "PASS: simultaneous starts"
