#!/usr/bin/env bash
# The Debian package, built as the README says in a build folder of its own: its fields and files, the validators
# of the desktop entry and the metadata on the files unpacked from it, lintian with every tag shown, the packaged
# program's command line, and its first start, which makes the program folder in the home folder.
# Usage: test_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/x_session.sh"
[ $# -eq 2 ] && [ -f "$1/dist/CMakeLists.txt" ] || fail "usage: $0 SOURCE_DIR BUILD_DIR"
source_dir=$(realpath "$1")
build=$2
need_tool dpkg-deb dpkg
need_tool dpkg-shlibdeps dpkg-dev
need_tool man man-db
need_tool identify imagemagick
need_tool compare imagemagick
need_tool rsvg-convert librsvg2-bin
need_tool appstreamcli appstream
need_tool lintian lintian
need_tool desktop-file-validate desktop-file-utils
work=$(mktemp -d)
app_pid=
trap end_world EXIT

"$source_dir/scripts/package" "$build" >"$work/package.log" 2>&1 ||
    fail "the package build failed: $(cat "$work/package.log")"
debs=("$build"/packwise_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package: ${debs[*]}"
deb=${debs[0]}

# The fields: the project as maintainer, the version of the Debian changelog, libraries found by dpkg-shlibdeps.
field() { dpkg-deb --field "$deb" "$1"; }
changelog_version=$(dpkg-parsechangelog -l "$source_dir/dist/changelog" -S Version)
[ "$(field Package)" = packwise ] || fail "package name $(field Package)"
[ "$(field Version)" = "$changelog_version" ] || fail "version $(field Version), changelog $changelog_version"
[ "$(basename "$deb")" = "packwise_${changelog_version}_$(dpkg --print-architecture).deb" ] ||
    fail "file name $(basename "$deb")"
[ "$(field Maintainer)" = "The Packwise project <dev@packwise.invalid>" ] || fail "maintainer $(field Maintainer)"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    field Depends | grep -q "\b$library (>= " || fail "Depends lacks $library: $(field Depends)"
done
grep -q "<release version=\"${changelog_version%-*}\"" "$build/dist/org.packwise.Packwise.metainfo.xml" ||
    fail "the metadata's release is not ${changelog_version%-*}"

# The files, their modes and owners.
id=org.packwise.Packwise
expected_files=(
    "-rwxr-xr-x ./usr/bin/pkwwin"
    "-rw-r--r-- ./usr/share/applications/$id.desktop"
    "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
    "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg"
    "-rw-r--r-- ./usr/share/man/man1/pkwwin.1.gz"
    "-rw-r--r-- ./usr/share/doc/packwise/copyright"
    "-rw-r--r-- ./usr/share/doc/packwise/changelog.Debian.gz"
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected_files+=("-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort)
[ "$files" = "$(printf '%s\n' "${expected_files[@]}" | sort)" ] || fail "the package holds: $files"
dpkg-deb --contents "$deb" | awk '$2 != "root/root" || ($1 ~ /^d/ && $1 != "drwxr-xr-x")' | grep . &&
    fail "entries not owned by root or with odd folder modes"

unpacked="$work/unpacked"
dpkg-deb --extract "$deb" "$unpacked"
file "$unpacked/usr/bin/pkwwin" | grep -q ', stripped' || fail "not stripped: $(file "$unpacked/usr/bin/pkwwin")"
# Compressed as Debian wants: gzip -9n, so without a name or time inside.
cmp <(gzip -9nc "$build/dist/pkwwin.1") "$unpacked/usr/share/man/man1/pkwwin.1.gz" ||
    fail "the manual page is not the one made from its template, compressed with gzip -9n"
cmp <(gzip -9nc "$source_dir/dist/changelog") "$unpacked/usr/share/doc/packwise/changelog.Debian.gz" ||
    fail "changelog.Debian.gz is not the source's, compressed with gzip -9n"
cmp "$source_dir/dist/copyright" "$unpacked/usr/share/doc/packwise/copyright" || fail "copyright differs"
warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$unpacked/usr/share/man/man1/pkwwin.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"

# Each PNG has its size and is what the SVG renders to, so the two never drift apart.
mkdir "$work/rendered"
"$source_dir/dist/icons/render" "$work/rendered"
for size in "${sizes[@]}"; do
    png="$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "the ${size}px icon is $(identify "$png")"
    differing=$(compare -metric AE -fuzz 2% "$png" "$work/rendered/${size}x${size}.png" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "the ${size}px icon differs from the SVG in $differing pixels: run dist/icons/render"
done

desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$unpacked" || fail "appstreamcli validate-tree"

# Every tag shown, overrides ignored; an error fails the test.
status=0
lintian --display-info --display-experimental --pedantic --no-override --tag-display-limit 0 \
    --fail-on error "$deb" || status=$?
[ "$status" -eq 0 ] || fail "lintian reported errors (status $status)"

bash "$here/test_command_line.sh" "$unpacked/usr/bin/pkwwin"

# The first start from the menu entry's Exec line: the program folder is made in the home folder, and set-up
# names it in the client's aliases.
mkdir -p "$work/home" "$work/wine/drive_c/windows" "$work/runtime"
chmod 700 "$work/runtime"
cp "$source_dir/tests/fixtures/e2e/mirc.ini" "$work/wine/drive_c/windows/mirc.ini"
exec_line=$(sed -n 's/^Exec=//p' "$unpacked/usr/share/applications/$id.desktop")
[ "$exec_line" = pkwwin ] || fail "the Exec line is $exec_line"
start_x_session "$work"
env -u PACKWISE_HOME PATH="$unpacked/usr/bin:$PATH" HOME="$work/home" WINEPREFIX="$work/wine" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$exec_line" >"$work/pkwwin.log" 2>&1 &
app_pid=$!
notice=$(wait_for_window "Notice")
keys_to_window "$notice" Return
main=$(wait_for_window "Packwise for Windows")
# Docks and task bars find the entry of a window by its class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$unpacked/usr/share/applications/$id.desktop")
xprop -id "$main" WM_CLASS | grep -qF ", \"$wm_class\"" ||
    fail "the window's class is not the entry's $wm_class: $(xprop -id "$main" WM_CLASS)"
folder="$work/home/packwise"
[ "$(ls "$folder")" = pkw1.ini ] || fail "the program folder holds: $(ls -A "$folder")"
client_folder="Z:$(printf '%s' "$folder/" | tr '/' '\\')"
grep -qF "/pkwon /remote on | /events on | /add -ce ${client_folder}remote.add" "$work/wine/drive_c/windows/mirc.ini" ||
    fail "the client's aliases do not name the program folder: $(grep -i alias "$work/wine/drive_c/windows/mirc.ini")"
keys_to_window "$main" shift+Tab space
info=$(wait_for_window "Info")
keys_to_window "$info" Return
expect_clean_exit
echo "PASS: package"
