# Shared by the end-to-end tests and scripts/screenshot.sh: a private X server with a window manager, and the
# processes it started, ended by their PIDs. Source it; call start_x_session WORKDIR [GEOMETRY]; stop_x_session.

X_SESSION_PIDS=()

# A desktop session runs in a UTF-8 locale, as Debian's are: xdotool reads the text it types in it, and Wine maps
# the client's file names to Linux names through it. A caller's C or POSIX locale would test neither.
export LC_ALL=C.UTF-8

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A command that stops a test under set -e says which one and where, instead of ending it without a word; a test
# can define on_failed_command to add what it knows (a log).
report_failed_command() {
    local status=$? line=$1 command=$2
    echo "FAIL: line $line of ${BASH_SOURCE[1]##*/} ended with status $status: $command" >&2
    if declare -F on_failed_command >/dev/null; then
        on_failed_command >&2 || true
    fi
}
trap 'report_failed_command "$LINENO" "$BASH_COMMAND"' ERR

# Fails, naming the tool and its Debian package, when a tool a test calls is not installed: a fresh machine must
# say what its install left out, not fail somewhere later.
need_tool() {
    command -v "$1" >/dev/null || fail "$1 is not installed (Debian package $2; scripts/install-deps test installs it)"
}

# Xvfb picks a free display and writes its number to the pipe once it accepts clients.
start_x_session() {
    local work=$1 geometry=${2:-1280x1024x24}
    need_tool Xvfb xvfb
    need_tool openbox openbox
    need_tool xdotool xdotool
    need_tool xprop x11-utils
    mkfifo "$work/displayfd"
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$work/displayfd" 2>"$work/xvfb.log" &
    X_SESSION_PIDS+=($!)
    local number
    read -r -t 30 number <"$work/displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$number"
    # The program must use this X server, whatever platform the caller's environment names.
    export QT_QPA_PLATFORM=xcb
    # A keyboard layout with the characters a test types: xdotool types any other by remapping a key for a moment,
    # and a program that reads the mapping late sees another character or none.
    if [ -n "${X_KEYBOARD:-}" ]; then
        need_tool setxkbmap x11-xkb-utils
        # shellcheck disable=SC2086 # the layout and its options are words
        setxkbmap $X_KEYBOARD || fail "setxkbmap $X_KEYBOARD failed"
    fi

    # Openbox runs its startup command once it manages windows. It announces itself on the root window before that,
    # and a window mapped in between was never shown (one start in 25 under load).
    openbox --sm-disable --startup "touch '$work/openbox.ready'" >"$work/openbox.log" 2>&1 &
    X_SESSION_PIDS+=($!)
    local tries
    for tries in $(seq 100); do
        [ -e "$work/openbox.ready" ] && return 0
        sleep 0.1
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Ends the processes this session started, the last started first.
stop_x_session() {
    local i
    for ((i = ${#X_SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${X_SESSION_PIDS[i]}" 2>/dev/null || true
        wait "${X_SESSION_PIDS[i]}" 2>/dev/null || true
    done
    X_SESSION_PIDS=()
}

# Prints the ids of the visible windows that "xdotool search" finds with the given options, one a line, nothing
# when there is none. A window that vanishes while xdotool looks at it ends the search with an X error (BadWindow)
# and a list missing windows that are there; such a search is repeated, so that no caller counts from it.
find_windows() {
    local out tries
    for tries in $(seq 50); do
        out=$(xdotool search --onlyvisible "$@" 2>&1) || true
        if ! grep -qvx '[0-9]*' <<<"$out"; then
            [ -n "$out" ] && echo "$out"
            return 0
        fi
        sleep 0.1
    done
    fail "xdotool search $* kept failing: $out"
}

# Waits (up to 30 s) for a window whose name is exactly $1 and prints its id. The search is repeated rather than
# left waiting on its own (--sync), which stops at the first failed search.
wait_for_window() {
    local id tries
    for tries in $(seq 300); do
        id=$(find_windows --name "^$1\$" | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    shown_windows >&2
    fail "no window named \"$1\" appeared"
}

# Names the windows that are shown, and the state of the program the test started (app_pid), so that a window that
# never came says what stood in its place or what the program was waiting in.
shown_windows() {
    local id task
    echo "windows shown:"
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        echo "  $id \"$(xdotool getwindowname "$id" 2>/dev/null)\""
    done
    echo "every window with a name, shown or not:"
    xwininfo -root -tree 2>/dev/null | grep -v 'has no name' | grep '0x' | head -n 20 || true
    for id in "${X_SESSION_PIDS[@]}"; do
        [ -d "/proc/$id" ] && echo "$(tr '\0' ' ' <"/proc/$id/cmdline" | cut -c1-40): state $(cut -d' ' -f3 "/proc/$id/stat"), waiting in $(cat "/proc/$id/wchan")"
    done
    if [ -n "${app_pid:-}" ] && [ -d "/proc/$app_pid" ]; then
        echo "process $app_pid: state $(cut -d' ' -f3 "/proc/$app_pid/stat"), waiting in $(cat "/proc/$app_pid/wchan")"
        for task in /proc/"$app_pid"/task/*; do
            echo "  thread ${task##*/}: $(cut -d' ' -f3 "$task/stat") $(cat "$task/wchan")"
        done
    fi
}

# Activates window $1 and types the keys that follow, as a person at the keyboard would.
keys_to_window() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" || fail "cannot activate window $id"
    xdotool key --clearmodifiers "$@"
}

# Waits (up to 30 s) for process $1 to end; fails if it does not.
wait_for_exit() {
    local pid=$1 tries
    for tries in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "process $pid did not end"
}

# Clicks with the mouse at the centre of a control of window $1, given in twips within the area below the window's
# menu bar (as the program lays its controls out), at the 96 dots per inch of the X server.
MENU_BAR_PIXELS=18
click_twips() {
    local id=$1 left=$2 top=$3 width=$4 height=$5
    local x=$(((left + width / 2) * 96 / 1440)) y=$(((top + height / 2) * 96 / 1440 + MENU_BAR_PIXELS))
    xdotool windowactivate --sync "$id" || fail "cannot activate window $id"
    xdotool mousemove --window "$id" "$x" "$y" click 1
}

# The same for a dialog, whose controls start right below its title bar.
click_twips_in_dialog() {
    MENU_BAR_PIXELS=0 click_twips "$@"
}

# One world per test: a fresh program folder holding a copy of pkwwin (the program keeps its files beside its
# executable), a Wine Windows directory with the fixture mirc.ini, and a HOME of its own. Sets work, program,
# windows; everything it starts, and the folder, go when the script exits, and so does every process whose PID the
# test adds to helper_pids.
make_world() {
    [ $# -eq 1 ] && [ -x "$1" ] || fail "usage: $0 PATH_OF_PKWWIN"
    local pkwwin
    pkwwin=$(realpath "$1")
    work=$(mktemp -d)
    app_pid=
    helper_pids=()
    trap end_world EXIT
    program="$work/program"
    windows="$work/wine/drive_c/windows"
    mkdir -p "$program" "$windows" "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    cp "$pkwwin" "$program/pkwwin"
    cp "$(dirname "${BASH_SOURCE[0]}")/../fixtures/e2e/mirc.ini" "$windows/mirc.ini"
}

# The 22 empty packs of a list file, four lines each, as the program writes them.
empty_packs() {
    for _ in $(seq 22); do
        printf '%s\r\n' '"0"' '""' '"0"' '"^DONE^","^DONE^"'
    done
}

# A list 1 with no packs that can be saved as it is: its nickname "Tester" is no longer the default.
write_list_one() {
    {
        printf '%s\r\n' '"2.00"' '"Tester"' "\"$windows/mirc.ini\"" '"0"' '"1"' '"1"' '"top %N%"' '"%T% packs"' \
            '"#%P% %D%"'
        empty_packs
    } >"$program/pkw1.ini"
}

end_world() {
    set +e
    local pid
    for pid in ${app_pid:+"$app_pid"} ${helper_pids[@]+"${helper_pids[@]}"}; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    stop_x_session
    rm -rf "$work"
}

# Starts the X session, in the world's environment, for a test that starts pkwwin itself.
start_world_session() {
    start_x_session "$work"
    export WINEPREFIX="$work/wine" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
}

# Starts the X session and pkwwin from its program folder; sets app_pid.
start_pkwwin() {
    start_world_session
    "$program/pkwwin" >"$work/pkwwin.log" 2>&1 &
    app_pid=$!
}

# The single-instance socket of the world's program folder, named after the folder as pkwwin finds it.
socket_path() {
    echo "$XDG_RUNTIME_DIR/packwise-$(printf '%s/' "$(realpath "$program")" | sha256sum | cut -c1-24)"
}

# Waits (up to 10 s) for window $1 to be the active one; fails if it does not become so.
expect_active() {
    local tries
    for tries in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the running window did not come to the front"
}

# Waits for pkwwin to end by itself and fails unless it ended cleanly.
expect_clean_exit() {
    wait_for_exit "$app_pid"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "pkwwin ended with status $status: $(cat "$work/pkwwin.log")"
}
