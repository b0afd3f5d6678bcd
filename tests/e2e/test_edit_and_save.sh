#!/usr/bin/env bash
# Editing a description and saving, end to end, with real mouse clicks and keys: a click into pack 3's box makes
# pack 3 current, the typed text is stored when the click on Save moves the focus, before Save runs, and the list
# file and the client's script files are written.
# Usage: test_edit_and_save.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

write_list_one

start_pkwwin
main=$(wait_for_window "Packwise for Windows")

# Pack 3's description box (left column, third row), then the Save Offer List button.
click_twips "$main" 750 840 2310 255
xdotool type --delay 20 "Demo tracks, part 1"
click_twips "$main" 6300 4590 3135 420
saved=$(wait_for_window "Save")
keys_to_window "$saved" Return

# Pack 3 is lines 18 to 21 of the list file: comment flag, description, size, end line.
description=$(sed -n 19p "$program/pkw1.ini")
[ "$description" = $'"Demo tracks, part 1"\r' ] || fail "pack 3's description in pkw1.ini is $description"
for name in remote.add remote.old offer.dis numofile.dis; do
    ls "$program" | grep -qix "$name" || fail "Save wrote no $name: $(ls "$program")"
done

# Exit with the mouse this time, and close the commands window.
click_twips "$main" 6300 5610 3135 420
info=$(wait_for_window "Info")
keys_to_window "$info" Return
expect_clean_exit
echo "PASS: edit and save"
