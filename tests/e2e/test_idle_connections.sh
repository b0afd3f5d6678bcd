#!/usr/bin/env bash
# 1100 connections to the single-instance socket that send nothing, from a process of the same user, under the
# usual limit of 1024 descriptors: the running copy closes them, never holds more than a few, and still saves its
# files and answers a later start.
# Usage: test_idle_connections.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

write_list_one
start_world_session
(
    ulimit -n 1024
    exec "$program/pkwwin" >"$work/pkwwin.log" 2>&1
) &
app_pid=$!
main=$(wait_for_window "Packwise for Windows")
socket=$(socket_path)
[ -S "$socket" ] || fail "no socket at $socket"
descriptors() { find "/proc/$app_pid/fd" -mindepth 1 | wc -l; }
before=$(descriptors)

/usr/bin/python3 "$here/idle_connections.py" "$socket" 1100 >"$work/flood.out" 2>&1 &
helper_pids+=($!)
for _ in $(seq 1200); do
    [ -s "$work/flood.out" ] && break
    sleep 0.1
done
[ "$(cat "$work/flood.out")" = 1100 ] || fail "the flood made $(cat "$work/flood.out") connections"
now=$(descriptors)
echo "descriptors: $before before the flood, $now while it holds its connections"
[ "$now" -le $((before + 20)) ] || fail "pkwwin holds $now descriptors, $before before the flood"

# The connections are still open: the window takes clicks, and Save has the descriptors for its files.
click_twips "$main" 6300 4590 3135 420
keys_to_window "$(wait_for_window "Save")" Return
for name in remote.add remote.old offer.dis numofile.dis; do
    ls "$program" | grep -qix "$name" || fail "Save wrote no $name: $(ls "$program")"
done
# A later start is still answered.
xdotool windowminimize --sync "$main"
timeout 20 "$program/pkwwin" >"$work/second.log" 2>&1 || fail "the second copy did not end cleanly: $(cat "$work/second.log")"
expect_active "$main"
[ "$(descriptors)" -le $((before + 20)) ] || fail "pkwwin holds $(descriptors) descriptors at the end"
echo "PASS: idle connections"
