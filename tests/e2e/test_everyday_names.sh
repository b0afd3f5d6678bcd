#!/usr/bin/env bash
# A new user's files, end to end: a file in a folder with a blank and one with accents are picked through the real
# Pick File window by typing their paths, a description with an accent is typed, and Save offers both files by
# names the client can take: the one with blanks through a link in send/1/, the accented one in the client's code
# page; the list file keeps the real paths and stores the description in Windows-1252.
# Usage: test_everyday_names.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

write_list_one
track="$work/home/My Music/Track One.mp3"
resume="$work/home/Résumé.pdf"
mkdir -p "$(dirname "$track")"
head -c 4100 /dev/zero >"$track"
head -c 5000 /dev/zero >"$resume"

# É and é are AltGr+e in this layout, which has no dead keys.
X_KEYBOARD="-layout us -variant altgr-intl" start_pkwwin
main=$(wait_for_window "Packwise for Windows")

# Types a path into Pick File's path box and takes it with Enter.
pick() {
    click_twips "$main" 6420 330 1380 330
    local dialog
    dialog=$(wait_for_window "Pick File")
    click_twips_in_dialog "$dialog" 120 120 4455 285
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key --clearmodifiers Return
    local tries
    for tries in $(seq 100); do
        [ -n "$(find_windows --name "^Pick File\$")" ] || return 0
        sleep 0.1
    done
    fail "Pick File did not take $1"
}

# Pack 1's description box, then slots 1 and 2 of its file list.
click_twips "$main" 750 300 2310 255
xdotool type --delay 20 "Café mix"
pick "$track"
click_twips "$main" 150 3840 2940 210
pick "$resume"
click_twips "$main" 6300 4590 3135 420
saved=$(wait_for_window "Save")
keys_to_window "$saved" Return

# Pack 1 is lines 10 to 15 of the list file: comment flag, description, size, two file lines, end line.
expect_line() {
    local got
    got=$(sed -n "$1p" "$program/pkw1.ini")
    [ "$got" = "$2"$'\r' ] || fail "line $1 of pkw1.ini is $(printf '%q' "$got"), not $(printf '%q' "$2")"
}
expect_line 11 $'"Caf\xe9 mix"'
expect_line 12 '"9100"'
expect_line 13 "\"$track\",\"4100\""
expect_line 14 "\"$resume\",\"5000\""

# The SEND rule names the link for the file with blanks and the accented file itself, in Windows-1252.
rule=$(grep -a 'XDCC SEND #1:' "$program/remote.add" | head -n 1)
dos_program=$(printf 'Z:%s' "$program" | tr / '\\')
dos_resume=$(printf 'Z:%s' "$work/home/R"$'\xe9'"sum"$'\xe9'".pdf" | tr / '\\')
case "$rule" in
*"$dos_program\\send\\1\\Track_One.mp3 $dos_resume"*) ;;
*) fail "the SEND rule of pack 1 is $(printf '%q' "$rule")" ;;
esac
[ "$(readlink "$program/send/1/Track_One.mp3")" = "$track" ] || fail "send/1/Track_One.mp3 does not lead to the file"
grep -aq $'Caf\xe9 mix' "$program/remote.add" || fail "the description is not in remote.add in Windows-1252"

click_twips "$main" 6300 5610 3135 420
info=$(wait_for_window "Info")
keys_to_window "$info" Return
expect_clean_exit
echo "PASS: everyday names"
