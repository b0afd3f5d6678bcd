#!/usr/bin/env bash
# The run command's menu entry and icon for the user: valid, starting the installed program even from a folder
# whose name the desktop entry must escape, and under an ID of their own, so the package's entry stays visible.
# Usage: test_user_entry.sh SOURCE_DIR
set -euo pipefail
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ $# -eq 1 ] && [ -x "$1/dist/install-user-entry" ] || fail "usage: $0 SOURCE_DIR"
command -v desktop-file-validate >/dev/null ||
    fail "desktop-file-validate is not installed (Debian package desktop-file-utils; scripts/install-deps test)"
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
entry="$data/applications/org.packwise.Packwise.Local.desktop"

# Folder name, then the Exec and TryExec values expected for the program in it.
cases=(
    "packwise"
    "\"$work/packwise/pkwwin\""
    "$work/packwise/pkwwin"

    "my packwise"
    "\"$work/my packwise/pkwwin\""
    "$work/my packwise/pkwwin"

    "100% \$HOME \"quoted\" \`tick\` back\\slash"
    "\"$work/100%% \\\\\$HOME \\\\\"quoted\\\\\" \\\\\`tick\\\\\` back\\\\\\\\slash/pkwwin\""
    "$work/100% \$HOME \"quoted\" \`tick\` back\\\\slash/pkwwin"
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    folder="$work/${cases[i]}"
    mkdir -p "$folder"
    printf '#!/bin/sh\n' >"$folder/pkwwin"
    chmod 755 "$folder/pkwwin"
    XDG_DATA_HOME="$data" "$source_dir/dist/install-user-entry" "$folder/pkwwin"

    desktop-file-validate "$entry" || fail "the entry for ${cases[i]} is not valid: $(cat "$entry")"
    exec_line=$(grep '^Exec=' "$entry")
    [ "$exec_line" = "Exec=${cases[i + 1]}" ] || fail "for ${cases[i]}: $exec_line"
    try_line=$(grep '^TryExec=' "$entry")
    [ "$try_line" = "TryExec=${cases[i + 2]}" ] || fail "for ${cases[i]}: $try_line"
done

# Everything else comes from the package's entry, apart from the name and the icon of its own.
diff <(grep -v -e '^Exec=' -e '^TryExec=' -e '^Name=' -e '^Icon=' "$entry") \
    <(grep -v -e '^Exec=' -e '^Name=' -e '^Icon=' "$source_dir/dist/org.packwise.Packwise.desktop") ||
    fail "the user's entry differs from the package's"
grep -qx 'Icon=org.packwise.Packwise.Local' "$entry" || fail "the entry does not use its own icon"
grep -qx 'Name=Packwise (own build)' "$entry" || fail "the entry's name does not tell it from the package's"

# Only the entry and the icons of the user's own ID, each as the source has it.
expected=$(printf '%s\n' applications/org.packwise.Packwise.Local.desktop \
    icons/hicolor/scalable/apps/org.packwise.Packwise.Local.svg \
    icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.packwise.Packwise.Local.png | sort)
[ "$(cd "$data" && find . -type f | sed 's|^\./||' | sort)" = "$expected" ] ||
    fail "installed: $(cd "$data" && find . -type f)"
cmp "$data/icons/hicolor/scalable/apps/org.packwise.Packwise.Local.svg" \
    "$source_dir/dist/icons/org.packwise.Packwise.svg" || fail "the SVG icon is not the source's"
cmp "$data/icons/hicolor/48x48/apps/org.packwise.Packwise.Local.png" "$source_dir/dist/icons/48x48.png" ||
    fail "the 48x48 icon is not the source's"
echo "PASS: user entry"
