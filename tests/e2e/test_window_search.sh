#!/usr/bin/env bash
# The window search that every end-to-end test counts windows with, against an xdotool that answers as the real one
# does when a window vanishes while it looks (an X error, BadWindow, and a list without the windows still there).
# Usage: test_window_search.sh [PATH_OF_PKWWIN, not used]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
export PATH="$work/bin:$PATH"

# A stand-in xdotool that plays the answers of $work/answers, one per call: "ids exit-status error-text".
cat >"$work/bin/xdotool" <<'SCRIPT'
#!/usr/bin/env bash
calls=$(($(cat "$ANSWERS.calls" 2>/dev/null || echo 0) + 1))
echo "$calls" >"$ANSWERS.calls"
IFS='|' read -r ids status error < <(sed -n "${calls}p" "$ANSWERS")
[ -n "$ids" ] && tr ',' '\n' <<<"$ids"
[ -n "$error" ] && echo "$error" >&2
exit "${status:-1}"
SCRIPT
chmod +x "$work/bin/xdotool"

bad="X Error of failed request:  BadWindow (invalid Window parameter)"
# case | answers, one call a line | windows found
cases=(
    "one main window, another window vanishing mid-search|,1,$bad;41943041,0,|1"
    "two windows|41943041,41943050,0,|2"
    "no window at all|,1,|0"
    "a partial list cut by the error|41943041,1,$bad;41943041,41943050,0,|2"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name answers want <<<"$entry"
    export ANSWERS="$work/answers"
    rm -f "$ANSWERS.calls"
    tr ';' '\n' <<<"$answers" | sed -E 's/^(.*),([0-9]+),(.*)$/\1|\2|\3/' >"$ANSWERS"
    got=$(find_windows --name '^Packwise for Windows$' | wc -l)
    [ "$got" -eq "$want" ] || fail "$name: found $got window(s), not $want"
done
echo "PASS: window search"
