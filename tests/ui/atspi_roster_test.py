#!/usr/bin/env python3
"""The running main window read through AT-SPI, as a screen reader reads it.

Started by atspi_roster_test.sh inside a private X display and D-Bus session. Starts Tarnwick
with the accessibility bridge on and a probe that drops two character files onto its window,
finds the roster by its name, focuses it, presses F8 through AT-SPI and checks what a screen
reader is told: the notice of the new phase and who acts (a notification shown anew), the
focus on the actor's name cell, and that cell's words as the current, selected row; then, with
the focus on the page tabs, that F8 is heard again and brings the focus back to the roster, the
notice never taking it; that a damage key is heard by combatant and track. Then that the
roller's results box is read-only and Tab leaves it, that a roll is heard and Escape closes the
roller, that Undo is heard by its step, and that the GM log is a window.
Every wait is bounded; a failure says what was awaited and what came instead.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

STEP_SECONDS = 30  # the longest any single thing may take to arrive
NAMES = ("Vesna Kroll", "Brekka Stone")
XK_F8 = 0xFFC5
XK_F11 = 0xFFC8
XK_TAB = 0xFF09
XK_ESCAPE = 0xFF1B
CONTROL_KEYCODE = 37  # Control_L in the X server's default keymap
TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PARAGRAPH)

program, probe, settings, characters = sys.argv[1:5]
events = []  # (type, role, name, detail1), as they arrive


class Role(int):
    """A role that prints as its AT-SPI name in failure messages."""

    def __repr__(self):
        return ROLE_NAMES.get(int(self), str(int(self)))


ROLE_NAMES = {int(v): n[5:].lower() for n, v in vars(pyatspi).items()
              if n.startswith("ROLE_") and isinstance(v, int)}
CLOCK = re.compile(r"[0-9:/. -]+")  # the status bar's date and time, ticking


def record(event):
    try:
        role = event.source.getRole()
        name = event.source.name or ""
    except Exception:  # an object gone before it could be asked
        return
    if role == pyatspi.ROLE_LABEL and CLOCK.fullmatch(name):
        return
    events.append((event.type, Role(role), name, event.detail1))


def fail(message):
    print("FAIL: " + message, flush=True)
    raise SystemExit(1)


def wait_for(what, predicate, seconds=STEP_SECONDS):
    """Runs the event loop until predicate() gives a true value, at most `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        value = predicate()
        if value:
            return value
        if tarnwick.poll() is not None:
            fail(f"Tarnwick ended ({tarnwick.returncode}) while waiting for {what}")
        if time.monotonic() > deadline:
            fail(f"no {what} within {seconds} s; events seen: {events[-20:]}")
        time.sleep(0.05)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == tarnwick.pid:
                return app
        except Exception:
            pass
    return None


def find(root, match, skip=(pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_MENU_BAR,
                            pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_TREE_TABLE)):
    """Breadth first, not into tables, lists and menus (their items are not what is sought)."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        try:
            if match(node):
                return node
            if node.getRole() in skip:
                continue
            queue.extend(child for child in node if child is not None)
        except Exception:  # an object gone on the way
            continue
    return None


def seen(kind, role, pattern, since):
    """The name of an event's object since `since`: a state set (detail 1), or any name change."""
    for type_, role_, name, detail in events[since:]:
        if type_ != kind or role_ != role or not re.fullmatch(pattern, name):
            continue
        if detail == 1 or kind.startswith("object:property-change:"):
            return name
    return None


def with_control(keysym):
    """A key pressed with Ctrl held down, as a user types Ctrl and the key."""
    pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_PRESS)
    try:
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    finally:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_RELEASE)


def heard(pattern, since):
    """The text of a notification shown since `since` that matches the pattern."""
    return seen("object:state-changed:showing", pyatspi.ROLE_NOTIFICATION, pattern, since)


def focus_on(role, pattern, since=0):
    """The name of the object that took the focus last (since `since`), when it is of the role
    and pattern."""
    for type_, role_, name, detail in reversed(events[since:]):
        if type_ == "object:state-changed:focused" and detail == 1:
            return name if role_ == role and re.fullmatch(pattern, name) else None
    return None


pyatspi.Registry.registerEventListener(
    record, "object:state-changed:showing", "object:state-changed:focused",
    "object:property-change:accessible-name")

env = dict(os.environ)
env.update({
    "QT_QPA_PLATFORM": "xcb",
    "QT_ACCESSIBILITY": "1",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
    "LD_PRELOAD": probe,
    "TARNWICK_ATSPI_DROP": "\n".join(
        os.path.join(characters, f) for f in ("vesna_kroll.sr3", "brekka_stone.sr3")),
    # The probe is preloaded ahead of a sanitized program's runtime.
    "ASAN_OPTIONS": env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0",
})
tarnwick = subprocess.Popen([program, settings], env=env)
try:
    app = wait_for("Tarnwick on the accessibility bus", application)
    roster = wait_for("a table named \"Roster\"", lambda: find(
        app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Roster"))
    table = roster.queryTable()

    def row_names():
        names = [table.getAccessibleAt(row, 0).name for row in range(min(table.nRows, 3))]
        return names if names[0] and names[1] else None

    names = wait_for("the two dropped combatants in the roster", row_names)
    for name, expected in zip(sorted(names[:2]), sorted(NAMES)):
        if not name.startswith(expected):
            fail(f"roster rows say {names[:2]}, not {NAMES}")
    if names[2]:
        fail(f"the empty third row says {names[2]!r}")
    # The import is heard with the names of those imported, in the order dropped.
    notice = wait_for("the notice of the import", lambda: heard(
        re.escape(" and ".join(NAMES)) + " imported", 0))
    print(f"heard: {notice!r}", flush=True)

    # Into the roster (where the window starts, or by a focus request): the focus lands on the
    # current row's name cell, not on the table or the Roll cell.
    roster.queryComponent().grabFocus()
    wait_for("the focus on a name cell, last of the focus events", lambda: focus_on(
        pyatspi.ROLE_TABLE_CELL, "(%s).*" % "|".join(NAMES)))

    # Next (F8) through AT-SPI, as a key press.
    mark = len(events)
    pyatspi.Registry.generateKeyboardEvent(XK_F8, None, pyatspi.KEY_SYM)
    notice = wait_for("the notice of the new phase", lambda: seen(
        "object:state-changed:showing", pyatspi.ROLE_NOTIFICATION,
        r"New phase 1\. Acting: (%s)" % "|".join(NAMES), mark))
    actor = notice.split("Acting: ", 1)[1]
    print(f"heard: {notice!r}", flush=True)
    wait_for("the phase label's new text", lambda: seen(
        "object:property-change:accessible-name", pyatspi.ROLE_LABEL, r"NEW-Phase: 1", mark))
    def actor_cell():
        """The actor's name cell as the focus event or, when the actor's row was the current
        one already, as the focused cell's name change says it."""
        pattern = re.escape(actor) + ".*"
        name = focus_on(pyatspi.ROLE_TABLE_CELL, pattern, mark)
        if name is None and focus_on(pyatspi.ROLE_TABLE_CELL, pattern):
            name = seen("object:property-change:accessible-name", pyatspi.ROLE_TABLE_CELL,
                        re.escape(actor) + ", .*", mark)
        return name

    focused = wait_for("the focus on the actor's name cell", actor_cell)
    moved = focus_on(pyatspi.ROLE_TABLE_CELL, ".*", mark) is not None
    print("the focus " + ("went to the actor's row" if moved else "was on the actor's row"),
          flush=True)
    if focused != actor + ", acting":
        fail(f"the actor's name cell says {focused!r}, not {actor + ', acting'!r}")

    # The current row, read as a screen reader reads it: selected, its name cell with the state.
    rows = list(table.getSelectedRows())
    if len(rows) != 1:
        fail(f"{len(rows)} rows selected, not one")
    cell = table.getAccessibleAt(rows[0], 0)
    if cell.name != actor + ", acting":
        fail(f"the selected row says {cell.name!r}, not {actor + ', acting'!r}")
    if not cell.getState().contains(pyatspi.STATE_SELECTED):
        fail("the actor's name cell is not in the selected state")
    if not roster.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the keyboard focus left the roster on Next")
    print(f"current row: {cell.name!r}", flush=True)

    # With the focus elsewhere (the page tabs), Next is heard, and a turn command brings the
    # keyboard focus back to the roster (so a Space meant for nothing presses no button of the
    # next combatant): the focus lands on the actor's name cell. The notice never takes it.
    tabs = find(app, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    if tabs is None:
        fail("no page tab list to put the focus on")
    tabs.queryComponent().grabFocus()
    wait_for("the focus on the page tabs", lambda: focus_on(pyatspi.ROLE_PAGE_TAB_LIST, ".*"))
    mark = len(events)
    pyatspi.Registry.generateKeyboardEvent(XK_F8, None, pyatspi.KEY_SYM)
    other = next(name for name in NAMES if name != actor)
    notice = wait_for("the notice of the next actor", lambda: seen(
        "object:state-changed:showing", pyatspi.ROLE_NOTIFICATION,
        r"New phase 1\. Acting: " + re.escape(other), mark))
    print(f"heard: {notice!r}", flush=True)
    wait_for("the focus back on the next actor's name cell", lambda: focus_on(
        pyatspi.ROLE_TABLE_CELL, re.escape(other) + ", acting", mark))
    if seen("object:state-changed:focused", pyatspi.ROLE_NOTIFICATION, ".*", mark) is not None:
        fail(f"the notice took the focus; events: {events[mark:]}")
    rows = list(table.getSelectedRows())
    if len(rows) != 1 or table.getAccessibleAt(rows[0], 0).name != other + ", acting":
        fail(f"after the second Next rows {rows} are selected, not {other}'s")
    # Damage by key (Ctrl+2, Combat, Physical Damage, Moderate) on the combatant shown, who is
    # the one just heard acting: heard with the name and the track, the focus staying put.
    mark = len(events)
    with_control(ord("2"))
    notice = wait_for("the notice of the damage", lambda: heard(
        re.escape(other) + r": moderate physical damage", mark))
    print(f"heard: {notice!r}", flush=True)
    if focus_on(pyatspi.ROLE_TABLE_CELL, ".*", mark) is None and \
            seen("object:state-changed:focused", pyatspi.ROLE_NOTIFICATION, ".*", mark):
        fail("the damage notice took the focus")
    if not roster.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the keyboard focus left the roster on a damage key")

    # The roller (F11): its results box is the roll's output, read-only, and Tab leaves it for
    # the next control without typing a TAB into it.
    pyatspi.Registry.generateKeyboardEvent(XK_F11, None, pyatspi.KEY_SYM)
    results = wait_for("the roller's results box", lambda: find(
        app, lambda a: a.getRole() in TEXT_ROLES and a.name == "Roll results"
        and a.getState().contains(pyatspi.STATE_SHOWING)))
    states = results.getState()
    if states.contains(pyatspi.STATE_EDITABLE) or not states.contains(pyatspi.STATE_READ_ONLY):
        fail("the roll results are not read-only to a screen reader: "
             f"{[pyatspi.stateToString(s) for s in states.getStates()]}")
    results.queryComponent().grabFocus()
    wait_for("the focus on the roll results", lambda: focus_on(
        Role(results.getRole()), "Roll results"))
    mark = len(events)
    pyatspi.Registry.generateKeyboardEvent(XK_TAB, None, pyatspi.KEY_SYM)
    left_for = wait_for("the focus to leave the roll results on Tab", lambda: next(
        (f"{role!r} {name!r}" for type_, role, name, detail in events[mark:]
         if type_ == "object:state-changed:focused" and detail == 1 and name != "Roll results"),
        None))
    text = results.queryText()
    if "\t" in text.getText(0, text.characterCount):
        fail("Tab typed a TAB into the roll results")
    print(f"Tab from the roll results went to {left_for}", flush=True)

    # A roll (Ctrl+R in the roller) is heard as its successes and highest die; Escape closes
    # the roller as Done does.
    mark = len(events)
    with_control(ord("r"))
    notice = wait_for("the notice of the roll", lambda: heard(
        r"(1 success|[0-9]+ successes), highest [0-9]+|Rule of One!", mark))
    print(f"heard: {notice!r}", flush=True)
    pyatspi.Registry.generateKeyboardEvent(XK_ESCAPE, None, pyatspi.KEY_SYM)
    wait_for("the roller to close on Escape",
             lambda: not results.getState().contains(pyatspi.STATE_SHOWING))

    # Undo (Edit, Undo) takes the damage back and says so, by the step and the combatant.
    undo = find(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM
                and a.name.replace("&", "").startswith("Undo "),
                skip=(pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB_LIST,
                      pyatspi.ROLE_TREE_TABLE))
    if undo is None:
        fail("no menu item \"Undo ...\"")
    mark = len(events)
    undo.queryAction().doAction(0)
    notice = wait_for("the notice of the Undo", lambda: heard(
        r"Undid Apply Damage: " + re.escape(other), mark))
    print(f"heard: {notice!r}", flush=True)

    # GM Screens, through its menu item: the GM log is a window of its own, named by its
    # caption, not a filler.
    item = find(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM
                and a.name.replace("&", "") == "GM Screens",
                skip=(pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB_LIST,
                      pyatspi.ROLE_TREE_TABLE))
    if item is None:
        fail("no menu item \"GM Screens\"")
    item.queryAction().doAction(0)

    def gm_window():
        for child in app:
            try:
                if child is not None and child.name == "GM Information" and \
                        child.getState().contains(pyatspi.STATE_SHOWING):
                    return child
            except Exception:
                pass
        return None

    gm = wait_for("the GM log among the program's windows", gm_window)
    role = Role(gm.getRole())
    if role not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG):
        fail(f"the GM log is a {role!r}, not a window")
    print(f"GM log: {role!r} {gm.name!r}", flush=True)
    print("PASS", flush=True)
finally:
    tarnwick.terminate()
    try:
        tarnwick.wait(10)
    except subprocess.TimeoutExpired:
        tarnwick.kill()
        tarnwick.wait()
