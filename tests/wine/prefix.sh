#!/usr/bin/env bash
# The private Wine prefix that the Wine client test cases share: made once per test run, removed after it.
# Usage: prefix.sh make|remove PREFIX
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 make|remove PREFIX" >&2; exit 2; }
prefix=$2
export WINEPREFIX="$prefix" WINEDEBUG=-all
# The locale of the desktop session the cases run in (see x_session.sh).
export LC_ALL=C.UTF-8
# No Mono or Gecko install prompt, and no menu entries written into a home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

case "$1" in
make)
    # xvfb-run ends with a bare "xauth command not found" otherwise; xvfb only recommends xauth.
    for tool in wine:wine wineserver:wine xvfb-run:xvfb xauth:xauth; do
        command -v "${tool%%:*}" >/dev/null ||
            { echo "${tool%%:*} is not installed (Debian package ${tool#*:}; scripts/install-deps test)" >&2; exit 1; }
    done
    rm -rf "$prefix" "$prefix.home"
    mkdir -p "$prefix.home"
    HOME="$prefix.home" xvfb-run -a wine wineboot -i
    # The server writes the prefix's registry when it ends; the cases start from a finished prefix.
    wineserver -w
    [ -f "$prefix/system.reg" ] || { echo "wineboot made no prefix in $prefix" >&2; exit 1; }
    ;;
remove)
    [ -d "$prefix" ] && wineserver -k 2>/dev/null || true
    rm -rf "$prefix" "$prefix.home"
    ;;
*)
    echo "usage: $0 make|remove PREFIX" >&2
    exit 2
    ;;
esac
