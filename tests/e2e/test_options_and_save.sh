#!/usr/bin/env bash
# A new user's first save, end to end: set-up on the first run, Save refused while the nickname is the default,
# More Options to set the nickname, Save again; the list file and the four client files are on disk with it.
# Usage: test_options_and_save.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

start_pkwwin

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
    [ -n "$(find_windows --name '^Packwise Options$')" ] || break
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
expect_clean_exit
echo "PASS: options and save"
