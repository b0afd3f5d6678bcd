#!/usr/bin/env bash
# The command line of the real executable, with no display at all: --help and --version print and end without
# touching a file, in the program folder beside the executable or in the home folder; anything else is refused.
# Usage: test_command_line.sh PATH_OF_PKWWIN
set -euo pipefail
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ $# -eq 1 ] && [ -x "$1" ] || fail "usage: $0 PATH_OF_PKWWIN"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/home"
cp "$1" "$work/program/pkwwin"

# Every file and folder of the world the program sees, with its bytes.
world() { (cd "$work" && find . -print0 | sort -z | xargs -0 sha256sum 2>/dev/null; find . | sort); }
before=$(world)

# pkwwin with no display to reach and no folder of its own named.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u PACKWISE_HOME HOME="$work/home" "$work/program/pkwwin")

# Runs it; sets status, and out and err to what it printed.
run() {
    status=0
    "${no_display[@]}" "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    rm "$work/out" "$work/err"
}

usage="Usage: pkwwin [--help | --version] [Qt options]"
for option in --help -h; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option ended with $status: $err"
    [ "$(head -n 1 <<<"$out")" = "$usage" ] || fail "$option printed: $out"
    grep -q -- "--version" <<<"$out" || fail "$option does not name --version: $out"
    [ -z "$err" ] || fail "$option wrote to standard error: $err"
done
for option in --version -v; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option ended with $status: $err"
    [ "$out" = "Packwise 2.00r1" ] || fail "$option printed: $out"
    [ -z "$err" ] || fail "$option wrote to standard error: $err"
done

# Refused before Qt looks for a display, so the refusal is the only thing printed.
for arguments in "--bogus" "offer.ini" "-platform"; do
    # shellcheck disable=SC2086  # each row is one or more words
    run $arguments
    [ "$status" -ne 0 ] || fail "$arguments was accepted"
    [ -z "$out" ] || fail "$arguments printed on standard output: $out"
    [ "$(wc -l <<<"$err")" -eq 2 ] && [ "$(tail -n 1 <<<"$err")" = "$usage" ] ||
        fail "$arguments was refused with: $err"
done

# Help that cannot be written is not a success.
status=0
"${no_display[@]}" --help >/dev/full 2>/dev/null || status=$?
[ "$status" -ne 0 ] || fail "--help into a full disk ended with 0"

[ "$(world)" = "$before" ] || fail "a file changed: $(diff <(echo "$before") <(world))"
echo "PASS: command line"
