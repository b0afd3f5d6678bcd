#!/usr/bin/env bash
# First run, end to end: the real program in a real X server, driven by keys as a person would.
# A fresh program folder and a Windows directory holding mirc.ini; Packwise sets the client up, tells the user,
# writes the default list 1 and opens its main window; Exit shows the commands window, and closing it ends the
# program.
# Usage: test_first_run.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

start_pkwwin

# Set-up runs before the main window shows, and ends with its notice.
notice=$(wait_for_window "Notice")
keys_to_window "$notice" Return
main=$(wait_for_window "Packwise for Windows")

# The default list 1, byte for byte.
expected="$work/expected-pkw1.ini"
{
    printf '%s\r\n' '"2.00"' '"Nonym"' "\"$windows/mirc.ini\"" '"0"' '"1"' '"1"' \
        '"[**] PACKS OFFERED. /MSG %N% XDCC SEND #N for autosend pack #N"' \
        "\"%T% Packs Offered. (%A%kb)  Type /CTCP %N% XDCC LIST for a list of files I'm offering.\"" \
        '"#%P% %D% [%F% file(s), %K%kb]"'
    empty_packs
} >"$expected"
[ -f "$program/pkw1.ini" ] || fail "no pkw1.ini in the program folder: $(ls "$program")"
cmp "$expected" "$program/pkw1.ini" || fail "pkw1.ini does not hold the default list"

# The client's five aliases follow its own two and name the program folder as the client sees it.
client_dir="Z:$(printf '%s' "$program/" | tr '/' '\\')"
for alias in \
    "alias2=/pkwon /remote on | /events on | /add -ce ${client_dir}remote.add" \
    "alias3=/pkw /remote on | /events on | /play ${client_dir}offer.dis | /add -ce ${client_dir}remote.add" \
    "alias4=/pkwoff /remote on | /events on | /add -ce ${client_dir}remote.old" \
    "alias5=/pkfiles /remote on | /events on | /play ${client_dir}numofile.dis | /add -ce ${client_dir}remote.add" \
    "alias6=/rpk /run ${client_dir}pkwwin"; do
    grep -qxF "$alias"$'\r' "$windows/mirc.ini" || fail "mirc.ini lacks the line: $alias"
done
grep -qxF 'alias0=/op /mode # +o $1'$'\r' "$windows/mirc.ini" || fail "mirc.ini lost the user's own alias"

# Exit from the keyboard: back from the first control to the last one, Exit Packwise, and press it.
keys_to_window "$main" shift+Tab space
info=$(wait_for_window "Info")
keys_to_window "$info" Return
expect_clean_exit
echo "PASS: first run"
