#!/usr/bin/env bash
# A new user's first save, end to end: set-up on the first run, Save refused while the nickname is the default,
# More Options to set the nickname, Save again; the list file and the four client files are on disk with it.
# Usage: test_options_and_save.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
[ $# -eq 1 ] && [ -x "$1" ] || fail "usage: $0 PATH_OF_PKWWIN"
pkwwin=$(realpath "$1")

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

program="$work/program"
windows="$work/wine/drive_c/windows"
mkdir -p "$program" "$windows" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$pkwwin" "$program/pkwwin"
cp "$here/../fixtures/e2e/mirc.ini" "$windows/mirc.ini"

start_x_session "$work"
export WINEPREFIX="$work/wine" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
"$program/pkwwin" >"$work/pkwwin.log" 2>&1 &
app_pid=$!

keys_to_window "$(wait_for_window "Notice")" Return
main=$(wait_for_window "Packwise for Windows")

# Save Offer List with the default nickname: refused with a notice, nothing written.
click_twips "$main" 6300 4590 3135 420
keys_to_window "$(wait_for_window "Notice")" Return
for name in remote.add remote.old offer.dis numofile.dis; do
    ! ls "$program" | grep -qix "$name" || fail "a refused Save wrote $name"
done

# More Options: replace the nickname, then OK.
click_twips "$main" 6300 5100 3135 420
options=$(wait_for_window "Packwise Options")
click_twips_in_dialog "$options" 1095 120 2895 285
xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type --delay 20 "Kestrel"
click_twips_in_dialog "$options" 7860 5700 1215 375
for tries in $(seq 100); do
    xdotool search --onlyvisible --name '^Packwise Options$' >/dev/null 2>&1 || break
    sleep 0.1
done

click_twips "$main" 6300 4590 3135 420
keys_to_window "$(wait_for_window "Save")" Return

nick=$(sed -n 2p "$program/pkw1.ini")
[ "$nick" = $'"Kestrel"\r' ] || fail "the nickname in pkw1.ini is $nick"
[ "$(wc -l <"$program/pkw1.ini")" -eq 97 ] || fail "pkw1.ini does not hold an empty list of 97 lines"
expected_summary=$'0 Packs Offered. (0kb)  Type /CTCP Kestrel XDCC LIST for a list of files I\'m offering.\r'
[ "$(cat "$program/numofile.dis")" = "$expected_summary" ] || fail "numofile.dis is $(cat -A "$program/numofile.dis")"
expected_top=$'[**] PACKS OFFERED. /MSG Kestrel XDCC SEND #N for autosend pack #N\r'
[ "$(cat "$program/offer.dis")" = "$expected_top" ] || fail "offer.dis is $(cat -A "$program/offer.dis")"
grep -q $'^cm0=1:VERSION:/notice \\*1:$nick Using Packwise 2.00 for Windows By Kestrune\r$' "$program/remote.add" ||
    fail "remote.add lacks the VERSION rule: $(cat -A "$program/remote.add")"
grep -q 'No Files Offered.' "$program/remote.old" || fail "remote.old lacks the no-offer rules"

click_twips "$main" 6300 5610 3135 420
keys_to_window "$(wait_for_window "Info")" Return
wait_for_exit "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "pkwwin ended with status $status: $(cat "$work/pkwwin.log")"
echo "PASS: options and save"
