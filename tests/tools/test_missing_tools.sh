#!/usr/bin/env bash
# A tool that the test command needs but the machine lacks is named, with its Debian package, by the check that needs
# it: each check below runs with a PATH that holds every command of this machine but the one left out.
# Usage: test_missing_tools.sh SOURCE_DIR
set -euo pipefail
[ $# -eq 1 ] && [ -x "$1/scripts/check-format" ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A folder of links to every command on PATH but those named (the first of a name on PATH, as a shell finds it).
path_without() {
    local bin="$work/without-${1//[^a-z0-9]/_}" dirs
    rm -rf "$bin"
    mkdir "$bin"
    IFS=: read -r -a dirs <<<"$PATH"
    { find "${dirs[@]}" -maxdepth 1 ! -type d -executable -printf '%f\t%p\n' 2>/dev/null || true; } |
        awk -F'\t' -v left_out=" $* " '!seen[$1]++ && index(left_out, " " $1 " ") == 0 { print $2 }' |
        xargs -d '\n' ln -s -t "$bin"
    echo "$bin"
}

# case | commands left out | command line | text its error output must hold
cases=(
    "format|clang-format-14 clang-format|$source_dir/scripts/check-format|clang-format-14 is not installed (Debian package clang-format-14"
    "Wine prefix|xauth|bash $source_dir/tests/wine/prefix.sh make $work/prefix|xauth is not installed (Debian package xauth"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name left_out command want <<<"$entry"
    # shellcheck disable=SC2086 # the commands left out are words
    bin=$(path_without $left_out)
    status=0
    # shellcheck disable=SC2086 # the command line is words
    PATH="$bin" $command >"$work/out" 2>&1 || status=$?
    if [ "$status" -eq 0 ] || ! grep -qF "$want" "$work/out"; then
        echo "FAIL: $name without $left_out: status $status, said: $(head -c 400 "$work/out")" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: missing tools are named"
