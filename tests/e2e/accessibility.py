"""Drives a running pkwwin with the keyboard alone (xdotool key and type) and reads every window it opens through
the accessibility tree (AT-SPI): each control that takes the focus must have a role and a name that a screen reader
can speak, the ones in the tables below.

Usage: /usr/bin/python3 accessibility.py PROGRAM_FOLDER  (DISPLAY and DBUS_SESSION_BUS_ADDRESS set; pkwwin running
with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on its first run, the program folder holding small.bin)
"""

import subprocess
import sys
import time
from pathlib import Path

import pyatspi

PACKS = range(1, 23)

# The menu bar's commands, reached with Alt and the arrow keys.
MENUS = (
    [("menu item", "Offer List")]
    + [("menu item", f"Offer List #{n}") for n in range(1, 11)]
    + [
        ("menu item", "Preview What Other Users Receive..."),
        ("menu item", "Setup"),
        ("menu item", "Re-Setup pkw (AutoFind mIRC INI File)"),
        ("menu item", "Re-Setup pkw (Specify mIRC INI File)"),
        ("menu item", "About"),
    ]
)


def main_window(pack):
    """The main window's controls in the order of the tree, with pack `pack` current."""
    return (
        MENUS
        + [("radio button", f"Pack {n}") for n in PACKS]
        + [("text", f"Description of pack {n}") for n in PACKS]
        + [("radio button", f"File slot {n} of pack {pack}") for n in PACKS]
        + [
            ("push button", "Pick File"),
            ("push button", "Remove File"),
            ("check box", "Comment"),
            ("push button", "Clear All Packs"),
            ("push button", "Delete XDCC Pack"),
            ("push button", "Insert XDCC Pack"),
            ("push button", "Swap Two XDCC Packs"),
            ("push button", "Save Offer List"),
            ("push button", "More Options"),
            ("push button", "Exit Packwise"),
        ]
    )


OPTIONS_WINDOW = [
    ("text", "Nickname"),
    ("check box", "XDCC LIST"),
    ("radio button", "One Line"),
    ("radio button", "Multi-Line"),
    ("radio button", "Packed"),
    ("text", "Top message template"),
    ("push button", "Reset Top message"),
    ("text", "Offer summary line template"),
    ("push button", "Reset Offer summary line"),
    ("text", "Pack line template"),
    ("push button", "Reset Pack line"),
    ("push button", "Help"),
    ("push button", "OK"),
]

PICKER = [
    ("text", "Path of the file"),
    ("combo box", "Drive"),
    ("list", "Directories"),
    ("list", "Files"),
    ("push button", "OK"),
    ("push button", "Cancel"),
]

PREVIEW = [("text", "Lines other users receive"), ("push button", "Close")]
SAVE_CHECK = [("text", "What would fail other users"), ("push button", "Save anyway"), ("push button", "Cancel")]

OK_ONLY = [("push button", "OK")]
QUESTION = [("push button", "Yes"), ("push button", "No"), ("push button", "Cancel")]

# Containers whose children are data (list items, a combo box's entries): the container is the control.
DATA_CONTAINERS = {"list", "combo box", "table", "tree", "tree table"}

failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text, file=sys.stderr)


def wait_until(what, probe, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree changes while it is read: try again
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"FAIL: timed out waiting for {what}")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "pkwwin":
            return app
    return None


def has(acc, state):
    return acc.getState().contains(state)


def window(name):
    """The top-level window of pkwwin with this title, once it shows."""

    def probe():
        app = application()
        for i in range(app.childCount if app else 0):
            child = app.getChildAtIndex(i)
            if child is not None and child.name == name and has(child, pyatspi.STATE_SHOWING):
                return child
        return None

    return wait_until(f'the window "{name}"', probe)


def window_gone(name):
    def probe():
        app = application()
        for i in range(app.childCount if app else 0):
            child = app.getChildAtIndex(i)
            if child is not None and child.name == name and has(child, pyatspi.STATE_SHOWING):
                return None
        return True

    wait_until(f'the window "{name}" to close', probe)


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child
            if child.getRoleName() not in DATA_CONTAINERS:
                yield from descendants(child)


def spoken_name(acc):
    """What a screen reader says a control is. A combo box's name is its current entry; what the box is for comes
    from the label that names it."""
    if acc.getRoleName() == "combo box":
        labels = [
            relation.getTarget(i).name
            for relation in acc.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())
        ]
        return " ".join(labels)
    return acc.name


def items(container):
    """The entries of a list, or of a combo box's list."""
    for i in range(container.childCount):
        child = container.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRoleName() == "list":
            yield from items(child)
        else:
            yield child


def controls(win):
    """(role, name) of every control of the window that takes the focus, in tree order; the menu bar's items too."""
    found = []
    for acc in descendants(win):
        role = acc.getRoleName()
        if role == "menu item" or (has(acc, pyatspi.STATE_FOCUSABLE) and has(acc, pyatspi.STATE_SHOWING)):
            found.append((role, spoken_name(acc)))
        if role in DATA_CONTAINERS:
            for item in items(acc):
                if not item.name.strip():
                    fail(f'{win.name}: an entry of "{spoken_name(acc)}" has no name')
    return found


def check(win, expected):
    actual = wait_until(f'the controls of "{win.name}"', lambda: controls(win) or None)
    for role, name in actual:
        if not name.strip() or role in ("unknown", "invalid", "filler"):
            fail(f'{win.name}: a control a screen reader cannot speak: role "{role}", name "{name}"')
    if actual != expected:
        missing = [c for c in expected if c not in actual]
        unexpected = [c for c in actual if c not in expected]
        fail(f'{win.name}: controls differ; missing {missing}, not expected {unexpected}, order {actual}')
    print(f'checked "{win.name}": {len(actual)} controls')


def focused(win):
    for acc in descendants(win):
        if has(acc, pyatspi.STATE_FOCUSED) and has(acc, pyatspi.STATE_FOCUSABLE):
            return acc
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def tab_to(win, name):
    """Presses Tab until the control named `name` has the focus."""
    for _ in range(120):
        now = wait_until(f'a focused control in "{win.name}"', lambda: focused(win))
        if now.name == name:
            return now
        key("Tab")
        wait_until("the focus to move", lambda: focused(win) is not None and focused(win).name != now.name or None)
    raise SystemExit(f'FAIL: Tab never reached "{name}" in "{win.name}"')


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def answer(title, expected, *keys):
    box = window(title)
    check(box, expected)
    key(*keys)
    window_gone(title)


def run(program):
    # First run: set-up tells the user, then the main window opens.
    answer("Notice", OK_ONLY, "Return")
    main = window("Packwise for Windows")
    check(main, main_window(1))

    key("alt+a")
    answer("About Packwise", OK_ONLY, "Return")

    # More Options: a nickname stored with Enter, the variables window from Help, OK.
    tab_to(main, "More Options")
    key("space")
    options = window("Packwise Options")
    check(options, OPTIONS_WINDOW)
    nickname = tab_to(options, "Nickname")
    key("ctrl+a")
    type_text("Kestrel")
    key("Return")
    wait_until("the options window to stay open", lambda: has(options, pyatspi.STATE_SHOWING) or None)
    if text_of(nickname) != "Kestrel":
        fail(f'the nickname box holds "{text_of(nickname)}" after Enter')
    tab_to(options, "Help")
    key("Return")
    answer("Help with Configuring", OK_ONLY, "Return")
    tab_to(options, "OK")
    key("Return")
    window_gone("Packwise Options")

    # A pack: its description, then a file from the picker, typed by name in the folder it lists.
    tab_to(main, "Description of pack 1")
    type_text("Keyboard pack")
    tab_to(main, "Pick File")
    key("space")
    picker = window("Pick File")
    check(picker, PICKER)
    drives = [
        item.name
        for acc in descendants(picker)
        if acc.getRoleName() == "combo box" and spoken_name(acc) == "Drive"
        for item in items(acc)
    ]
    if [name[:2] for name in drives[:2]] != ["C:", "Z:"]:
        fail(f"the drive box does not list the prefix's drives C: and Z: first: {drives}")
    tab_to(picker, "Path of the file")
    key("ctrl+a")
    type_text("small.bin")
    key("Return")
    window_gone("Pick File")
    slot = tab_to(main, "File slot 1 of pack 1")
    if f"{program}/small.bin" not in slot.description:
        fail(f'file slot 1 describes itself as "{slot.description}"')

    tab_to(main, "Save Offer List")
    key("space")
    answer("Save", OK_ONLY, "Return")

    # The preview, the last item of the Offer List menu: Tab reaches its lines and Close, Escape closes it.
    key("alt+o")
    key("Up")
    key("Return")
    preview = window("Preview What Other Users Receive")
    check(preview, PREVIEW)
    tab_to(preview, "Close")
    tab_to(preview, "Lines other users receive")
    key("Escape")
    window_gone("Preview What Other Users Receive")

    # Text the client would run: Save shows the check window first, and Escape there cancels the save.
    first = tab_to(main, "Description of pack 1")
    key("End")
    type_text(" $me")
    tab_to(main, "Save Offer List")
    key("space")
    check_window = window("Check Before Saving")
    check(check_window, SAVE_CHECK)
    tab_to(check_window, "Cancel")
    key("Escape")
    window_gone("Check Before Saving")
    tab_to(main, "Description of pack 1")
    key("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
    if text_of(first) != "Keyboard pack":
        fail(f'pack 1\'s box holds "{text_of(first)}" after the check was cancelled')

    # An unsaved edit, then list 2 from the menu: Escape keeps list 1, Enter saves it and goes on.
    # Pack 2 is chosen with the arrow keys among the pack buttons; Tab then stops at its box.
    tab_to(main, "Pack 1")
    key("Down")
    key("Tab")
    second = tab_to(main, "Description of pack 2")
    type_text("Second pack")
    key("alt+o")
    key("Down")
    key("Return")
    answer("Save Changes", QUESTION, "Escape")
    if text_of(second) != "Second pack":
        fail(f'Cancel left pack 2\'s box holding "{text_of(second)}"')
    key("alt+o")
    key("Down")
    key("Return")
    answer("Save Changes", QUESTION, "Return")
    answer("Save", OK_ONLY, "Return")
    answer("Load", OK_ONLY, "Return")
    if text_of(second) != "":
        fail(f'list 2 shows "{text_of(second)}" in pack 2')

    tab_to(main, "Exit Packwise")
    key("space")
    answer("Info", OK_ONLY, "Return")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    program = sys.argv[1].rstrip("/")
    wait_until("pkwwin in the accessibility tree", application)
    run(program)
    list_one = (Path(program) / "pkw1.ini").read_bytes()
    for expected in (b'"Kestrel"', b'"Keyboard pack"', b'"Second pack"', f'"{program}/small.bin"'.encode()):
        if expected not in list_one:
            fail(f"pkw1.ini lacks {expected!r}")
    if not any(p.name.lower() == "pkw2.ini" for p in Path(program).iterdir()):
        fail("list 2 was not created")
    if failures:
        raise SystemExit(f"FAIL: {len(failures)} problem(s)")
    print("PASS: every window read and the keyboard run completed")


if __name__ == "__main__":
    main()
