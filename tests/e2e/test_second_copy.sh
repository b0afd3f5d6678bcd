#!/usr/bin/env bash
# One copy per program folder: a second start of pkwwin on the folder of a running one brings the running window to
# the front and ends at once, writing nothing.
# Usage: test_second_copy.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

write_list_one

start_pkwwin
main=$(wait_for_window "Packwise for Windows")
xdotool windowminimize --sync "$main"
# Every file of the program folder and the client's Windows directory, with its bytes.
files_and_bytes() { (cd "$work" && find program wine -print | sort && find program wine -type f -print0 | sort -z | xargs -0 sha256sum); }
before=$(files_and_bytes)

# The second copy runs in the foreground: it must end by itself, and cleanly.
timeout 20 "$program/pkwwin" >"$work/second.log" 2>&1 || fail "the second copy did not end cleanly: $(cat "$work/second.log")"
expect_active "$main"
main_windows=$(find_windows --name '^Packwise for Windows$' | wc -l)
[ "$main_windows" -eq 1 ] || fail "$main_windows main windows"
# A running copy that cannot be asked (here its socket is in another runtime folder): the second start says so,
# rather than ending unseen.
mkdir -m 700 "$work/other-runtime"
XDG_RUNTIME_DIR="$work/other-runtime" "$program/pkwwin" >"$work/third.log" 2>&1 &
helper_pids+=($!)
keys_to_window "$(wait_for_window "Notice")" Return
wait_for_exit "${helper_pids[-1]}"
main_windows=$(find_windows --name '^Packwise for Windows$' | wc -l)
[ "$main_windows" -eq 1 ] || fail "$main_windows main windows"

[ "$(files_and_bytes)" = "$before" ] || fail "the second copy changed a file of the program folder or of mIRC's"
echo "PASS: second copy"
