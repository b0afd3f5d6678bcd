#!/usr/bin/env bash
# Accessibility, end to end: the real program on its first run in a real X server with a private accessibility bus,
# driven with the keyboard alone, every window it opens read through the AT-SPI tree (tests/e2e/accessibility.py):
# first-run set-up, About, More Options with Help, a pack filled with the picker (the prefix's drives first in its
# drive box), Save, a list switch with the unsaved-changes question, Exit.
# Usage: test_accessibility.sh PATH_OF_PKWWIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
make_world "$@"

# pyatspi belongs to Debian's own Python; another python3 earlier on PATH may lack it.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (at-spi2-core, dbus-daemon)"
done
need_tool dbus-send dbus-bin

start_x_session "$work"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" WINEPREFIX="$work/wine"
unset AT_SPI_BUS_ADDRESS

# A session bus of this test's own, then the accessibility bus and its registry on it, each ended by its PID.
mkfifo "$work/busfd"
dbus-daemon --session --nofork --print-address=3 3>"$work/busfd" 2>"$work/dbus.log" &
X_SESSION_PIDS+=($!)
read -r -t 30 address <"$work/busfd" || fail "dbus-daemon did not start: $(cat "$work/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS=$address
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
X_SESSION_PIDS+=($!)
for tries in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 &&
        break
    sleep 0.1
done
/usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
X_SESSION_PIDS+=($!)

printf 'small' >"$program/small.bin"
# The prefix's drives, which the picker's drive box lists first.
mkdir -p "$work/wine/dosdevices"
ln -s ../drive_c "$work/wine/dosdevices/c:"
ln -s / "$work/wine/dosdevices/z:"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program/pkwwin" >"$work/pkwwin.log" 2>&1 &
app_pid=$!

"$python" "$here/accessibility.py" "$program" || fail "the accessibility run failed; pkwwin said: $(cat "$work/pkwwin.log")"
expect_clean_exit
echo "PASS: accessibility"
