#!/usr/bin/python3
"""The game as a screen reader hears it, over the real AT-SPI bus.

Run by screen-reader.sh inside a session bus of its own, with the AT-SPI bus
and registry running and the game started with accessibility on. It
listens with the AT-SPI client library, as a screen reader does, drives the
game with keys (xdotool) and checks the events a reader gets and what it
finds in the tree:

  a typed letter            the cell, with its new letter, focused anew
  verify, not done          a notification naming the hexagons not right
  another puzzle            "Puzzle 2 of N, K hexagons"; no children-changed
                            signal of the kind libatspi rejects
  Reset puzzle?             starts on No; Space answers No; so does Escape
  Space held on a button    one press: the solution lists shown once
  a whole game, by keys     the solution read while Show Solution is held,
                            every open cell reached with the arrows, the
                            given letters read from the open cells' names,
                            "All done !" closed by Escape

Every wait polls with a deadline. Exit status 0 when every check passed.
"""
import os
import re
import subprocess
import sys
import time
from collections import deque

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT = float(os.environ.get("QV_WAIT", "20"))  # seconds a wait may take
# Seconds to let pass after each key, for a screen reader (or a person)
# following the game to finish what it says; none for the test itself.
KEY_PAUSE = float(os.environ.get("QV_KEY_PAUSE", "0"))
EVENTS = [
    "object:state-changed:focused", "object:state-changed:showing", "object:property-change:accessible-name",
    "object:property-change:accessible-value", "object:children-changed", "focus:", "window:activate",
]


class Failed(Exception):
    pass


class Seen:
    """One event as the reader got it, with what its object said then."""

    def __init__(self, ev):
        self.type, self.detail1 = ev.type, ev.detail1
        self.role = self.name = self.description = self.path = ""
        self.source = ev.source
        try:
            self.role = ev.source.get_role_name()
            self.name = ev.source.get_name() or ""
            self.description = ev.source.get_description() or ""
            self.path = ev.source.path
        except GLib.Error:
            self.role = "(gone)"

    def __repr__(self):
        return "%s %s %r" % (self.type, self.role, self.name[:80])


class Reader:
    def __init__(self):
        Atspi.init()
        self.events = []
        self.listener = Atspi.EventListener.new(self._seen)
        for kind in EVENTS:
            self.listener.register(kind)
        self.context = GLib.MainContext.default()

    def _seen(self, ev):
        self.events.append(Seen(ev))

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not self.context.iteration(False):
                time.sleep(0.01)

    def mark(self):
        self.pump(0.05)
        return len(self.events)

    def wait(self, what, test, since, timeout=WAIT):
        """The first event from `since` on that passes `test`."""
        end = time.monotonic() + timeout
        while True:
            for e in self.events[since:]:
                if test(e):
                    return e
            if time.monotonic() > end:
                recent = "\n    ".join(repr(e) for e in self.events[since:][-15:])
                raise Failed("no %s within %g s; last events:\n    %s" % (what, timeout, recent))
            self.pump(0.05)

    def focus(self, what, test, since, timeout=WAIT):
        return self.wait(what, lambda e: e.type == "object:state-changed:focused" and e.detail1 == 1
                         and test(e), since, timeout)

    def notification(self, what, test, since, timeout=WAIT):
        return self.wait(what, lambda e: e.type == "object:state-changed:showing" and e.detail1 == 1
                         and e.role == "notification" and test(e.name), since, timeout)

    def between(self, since, until=None):
        return self.events[since:until]


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(names), check=True)
    if KEY_PAUSE:
        time.sleep(KEY_PAUSE)


def key_down(name):
    subprocess.run(["xdotool", "keydown", name], check=True)


def key_up(name):
    subprocess.run(["xdotool", "keyup", name], check=True)


failures = []


def check(ok, message):
    print(("ok      " if ok else "FAILED  ") + message, flush=True)
    if not ok:
        failures.append(message)


def walk(node, depth=0, limit=12):
    """Every object below `node` (node included)."""
    yield node
    if depth >= limit:
        return
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            yield from walk(child, depth + 1, limit)


def find(root, test):
    for node in walk(root):
        try:
            if test(node):
                return node
        except GLib.Error:
            continue
    return None


def game_app(reader):
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "quilvane":
                return app
        reader.pump(0.2)
    raise Failed("the game is not on the accessibility bus")


def states(node):
    return node.get_state_set()


def focus_button(reader, name, back=True, tries=20):
    """Moves the focus with Shift+Tab (or Tab) onto the button of that name."""
    for _ in range(tries):
        since = reader.mark()
        keys("shift+Tab" if back else "Tab")
        e = reader.focus("a focus move", lambda e: True, since)
        if e.name == name:
            return e
    raise Failed("Tab never reached the button %r" % name)


def to_board(reader):
    """Tab onto the board, which chooses its first open cell: that cell's
    focus event."""
    for _ in range(20):
        since = reader.mark()
        keys("Tab")
        e = reader.focus("a focus move", lambda e: True, since)
        if e.role in ("canvas", "table cell"):
            return reader.focus("the first open cell", lambda e: e.role == "table cell", since)
    raise Failed("Tab never reached the board")


def cell_letter(name):
    """The letter a cell's name says it holds: "" for empty."""
    m = re.search(r"letter \d of 6: ([A-Z]|empty)", name)
    if not m:
        raise Failed("not a cell's name: %r" % name)
    return "" if m.group(1) == "empty" else m.group(1)


def cells_of(canvas):
    """(name, x, y, w, h) of every cell of the board, as it is now."""
    out = []
    for i in range(canvas.get_child_count()):
        c = canvas.get_child_at_index(i)
        r = c.get_extents(Atspi.CoordType.SCREEN)
        out.append((c.get_name(), r.x, r.y, r.width, r.height))
    return out


# --- The checks -----------------------------------------------------------------


def typed_letter(reader):
    since = reader.mark()
    keys("Down")
    first = reader.focus("a cell focused by an arrow key", lambda e: e.role == "table cell", since)
    check(first.name.startswith("Hexagon 1, inside word, letter "), "the first open cell of hexagon 1: %r" % first.name)
    check("Inside clue: " in first.description, "arriving on the board, the cell's clues: %r" % first.description)
    since = reader.mark()
    keys("q")
    typed = reader.focus("the cell focused again after a letter", lambda e: e.role == "table cell", since)
    check(cell_letter(typed.name) == "Q", "the cell says its new letter: %r" % typed.name)
    check(typed.path != first.path, "as a new object, so that a reader speaks it again")
    check(typed.description == "", "without its clues, heard already: %r" % typed.description)
    values = [e for e in reader.between(since) if e.type.startswith("object:property-change:accessible-value")]
    check(not values, "no value change for a cell, which has no value interface")
    since = reader.mark()
    keys("period")
    cleared = reader.focus("the cell focused again after a full stop", lambda e: e.role == "table cell", since)
    check(cell_letter(cleared.name) == "", "a full stop clears it: %r" % cleared.name)
    since = reader.mark()
    keys("ctrl+z")
    undone = reader.focus("the cell focused again after an undo", lambda e: e.role == "table cell", since)
    check(cell_letter(undone.name) == "Q", "Ctrl+Z puts the letter back: %r" % undone.name)


def verify_not_done(reader):
    focus_button(reader, "Verify solution")
    since = reader.mark()
    keys("space")
    n = reader.notification("a notification of what verify found", lambda t: t.startswith("Not done yet"), since)
    check(re.match(r"Not done yet: (hexagons? [0-9 ,toand]+ (is|are) not right|no hexagon is right)$", n.name)
          is not None, "verify says which hexagons are not right: %r" % n.name)


def puzzle_change(reader, frame):
    since = reader.mark()
    keys("Next")
    n = reader.notification("a notification of the new puzzle", lambda t: t.startswith("Puzzle 2 of"), since)
    check(re.match(r"Puzzle 2 of \d+, (7|10|17|22) hexagons$", n.name) is not None, "another puzzle: %r" % n.name)
    reader.pump(0.5)
    changes = [e for e in reader.between(since) if e.type.startswith("object:children-changed")]
    names = [e for e in reader.between(since)
             if e.type.startswith("object:property-change:accessible-name") and e.role == "table cell"]
    check(not changes, "no children-changed signals for the board's new cells")
    check(not names, "no name change per cell (%d)" % len(names))
    return n


def status_events_of_create(reader):
    since = reader.mark()
    keys("ctrl+n")
    n = reader.notification("a notification of the created puzzle", lambda t: t.startswith("Puzzle created"), since)
    check(re.match(r"Puzzle created, (7|10|17|22) hexagons$", n.name) is not None, "a new puzzle: %r" % n.name)
    reader.pump(1.5)
    status = [e for e in reader.between(since)
              if e.type.startswith("object:property-change:accessible-name") and e.name.startswith("Status")]
    check(len(status) <= 3, "a creation changes the status line a few times, not at every step (%d)" % len(status))


def reset_question(reader, how):
    """Opens Reset puzzle? and answers it by `how` (a key); True when it
    started on No and closed."""
    for attempt in range(3):
        # Puzzle > Reset, once the menu has the keyboard.
        since = reader.mark()
        keys("alt+p")
        reader.focus("the Puzzle menu open", lambda e: e.role == "menu item" and e.name == "Create", since)
        reader.pump(0.2)
        since = reader.mark()
        keys("r")
        # The box's first focus; or, when the menu had closed meanwhile, the
        # letter on the board, which is undone and the menu tried again.
        no = reader.focus("the focus in the Reset puzzle? box",
                          lambda e: e.role == "push button" or (e.role == "table cell" and re.search(r": R[,;]", e.name)),
                          since)
        if no.role == "push button":
            break
        keys("ctrl+z")
        reader.pump(0.5)
    else:
        raise Failed("Puzzle > Reset did not open its question")
    check(no.name == "No", "Reset puzzle? starts on No (%s)" % no.name)
    try:
        binding = Atspi.Action.get_key_binding(no.source, 0) or ""
    except GLib.Error as e:
        raise Failed("the button has no action interface: %s" % e)
    check(not binding, "a button has no key binding a reader would speak as a shortcut: %r" % binding)
    dialog = no.source.get_parent()
    shown = []
    for i in range(dialog.get_child_count()):
        c = dialog.get_child_at_index(i)
        shown.append((c.get_name(), states(c).contains(Atspi.StateType.SHOWING)))
    check(all(name and showing for name, showing in shown), "only shown, named children in the box: %r" % shown)
    since = reader.mark()
    keys(how)
    # The board has the focus again, and tells its cell.
    return reader.focus("the focus back on the cell after %s" % how, lambda e: e.role == "table cell", since)


def hidden_things(frame, canvas):
    names = [n.get_name() for n in walk(frame) if n.get_role_name() == "push button"]
    for hidden in ("verifyclues", "CreateMulti", "Trigger SetCol"):
        check(hidden not in names, "the hidden button %s is not there" % hidden)
    entries = [n for n in walk(frame, limit=20) if n.get_role_name() == "menu item"]
    nameless = [n for n in entries if not n.get_name()]
    check(any(n.get_name() == "Load a Dictionary" for n in entries) and not nameless,
          "the menus' entries, none nameless (%d of %d)" % (len(nameless), len(entries)))
    f = frame.get_extents(Atspi.CoordType.SCREEN)
    b = canvas.get_extents(Atspi.CoordType.SCREEN)
    inside = b.x >= f.x and b.y >= f.y and b.x + b.width <= f.x + f.width and b.y + b.height <= f.y + f.height
    check(inside, "the board's extents lie inside the window (%s in %s)" %
          ((b.x, b.y, b.width, b.height), (f.x, f.y, f.width, f.height)))


def solution_held(reader, canvas):
    """Holds Space on Show Solution: the solution lists shown once; returns
    the cells as they are while it is held."""
    focus_button(reader, "Show Solution")
    since = reader.mark()
    key_down("space")
    try:
        reader.wait("the solution lists shown", lambda e: e.type == "object:state-changed:showing" and e.detail1 == 1
                    and e.name == "Solution: inside words", since)
        reader.pump(2.0)  # held through the key's repeats
        cells = cells_of(canvas)
    finally:
        key_up("space")
    reader.wait("the solution lists hidden", lambda e: e.type == "object:state-changed:showing" and e.detail1 == 0
                and e.name == "Solution: inside words", since)
    reader.pump(0.5)
    shown = [e for e in reader.between(since) if e.type == "object:state-changed:showing"
             and e.name == "Solution: inside words"]
    check(len(shown) == 2, "Space held down shows the solution once and hides it once (%d)" % len(shown))
    return cells


def given_letters_read(cells):
    """Every open cell's name lists its hexagon's given letters."""
    given = {}
    for name, *_ in cells:
        m = re.match(r"Hexagon (\d+), inside word, letter (\d) of 6: ([A-Z]), given;", name)
        if m:
            given.setdefault(int(m.group(1)), []).append((int(m.group(2)), m.group(3)))
    ok = True
    for name, *_ in cells:
        m = re.match(r"Hexagon (\d+), inside word, letter \d of 6: (?:[A-Z]|empty)(, given ([A-Z, and]+))?;", name)
        if not m or ", given;" in name:
            continue
        expected = [letter for _, letter in sorted(given.get(int(m.group(1)), []))]
        said = re.findall(r"[A-Z]", m.group(3) or "")
        if said != expected:
            ok = False
            print("    %r: given %r" % (name, expected))
    check(bool(given) and ok, "the open cells' names carry their hexagons' given letters")


def keyboard_game(reader, canvas):
    """Fills every open cell with its solution letter using the arrow keys
    only, then verifies: "All done !", closed by Escape."""
    solved = solution_held(reader, canvas)
    given_letters_read(solved)
    solution = {(x, y): cell_letter(name) for name, x, y, _, _ in solved}
    open_cells = {(x, y) for name, x, y, w, h in solved if ", given;" not in name and w > 0}
    width, height = solved[0][3], solved[0][4]

    def neighbours(at):
        x, y = at
        for dx, dy, key in ((width, 0, "Right"), (-width, 0, "Left"), (0, height, "Down"), (0, -height, "Up")):
            for nx in (x + dx - 1, x + dx, x + dx + 1):
                for ny in (y + dy - 1, y + dy, y + dy + 1):
                    if (nx, ny) in open_cells:
                        yield (nx, ny), key

    def path(start, goal):
        came = {start: None}
        queue = deque([start])
        while queue:
            at = queue.popleft()
            if at == goal:
                break
            for nxt, key in neighbours(at):
                if nxt not in came:
                    came[nxt] = (at, key)
                    queue.append(nxt)
        steps = []
        while goal in came and came[goal]:
            goal, key = came[goal]
            steps.insert(0, key)
        return steps

    here = to_board(reader)
    where = lambda e: (e.source.get_extents(Atspi.CoordType.SCREEN).x, e.source.get_extents(Atspi.CoordType.SCREEN).y)
    at = where(here)
    filled = 0
    for goal in sorted(open_cells, key=lambda p: (p[1], p[0])):
        steps = path(at, goal)
        if goal != at and not steps:
            raise Failed("no way by the arrows from %s to %s" % (at, goal))
        for key in steps:
            since = reader.mark()
            keys(key)
            reader.focus("a cell after %s" % key, lambda e: e.role == "table cell", since)
        at = goal
        since = reader.mark()
        keys(solution[goal].lower())
        got = reader.focus("the cell with its letter", lambda e: e.role == "table cell", since)
        if cell_letter(got.name) != solution[goal]:
            raise Failed("typed %s, the cell says %r" % (solution[goal], got.name))
        filled += 1
    check(filled == len(open_cells), "every open cell filled by the keys alone (%d)" % filled)
    focus_button(reader, "Verify solution")
    since = reader.mark()
    keys("space")
    ok = reader.focus("the Ok of All done !", lambda e: e.role == "push button" and e.name == "Ok", since)
    dialog = ok.source.get_parent()
    texts = [dialog.get_child_at_index(i).get_name() for i in range(dialog.get_child_count())]
    check(texts.count("All done !") == 1, "All done ! is in the box once: %r" % texts)
    message = [dialog.get_child_at_index(i) for i in range(dialog.get_child_count())
               if dialog.get_child_at_index(i).get_name() == "All done !"][0]
    tied = [r.get_relation_type() for r in message.get_relation_set()]
    check(dialog.get_description() == "All done !" and Atspi.RelationType.LABEL_FOR in tied,
          "the box is described by the message, whose label is tied to the box (read once): %r" % tied)
    since = reader.mark()
    keys("Escape")
    reader.focus("the focus back after Escape", lambda e: e.role in ("push button", "table cell", "canvas")
                 and e.name != "Ok", since)
    check(True, "Escape closes the Ok box All done !")


def main():
    reader = Reader()
    app = game_app(reader)
    frame = find(app, lambda n: n.get_role_name() == "frame")
    reader.pump(1.0)
    canvas = find(frame, lambda n: n.get_role_name() == "canvas" and n.get_name() == "Board")
    if canvas is None:
        raise Failed("no board canvas in the window")
    typed_letter(reader)
    verify_not_done(reader)
    puzzle_change(reader, frame)
    to_board(reader)
    since = reader.mark()
    keys("q")
    reader.focus("the letter in the new puzzle", lambda e: e.role == "table cell" and ": Q" in e.name, since)
    back = reset_question(reader, "space")
    check(cell_letter(back.name) == "Q", "Space on No keeps the letters: %r" % back.name)
    back = reset_question(reader, "Escape")
    check(cell_letter(back.name) == "Q", "Escape answers No: %r" % back.name)
    hidden_things(frame, canvas)
    # A small puzzle for the whole game: the size label to 7, then Create.
    for _ in range(20):
        since = reader.mark()
        keys("shift+Tab")
        e = reader.focus("a focus move", lambda e: True, since)
        if e.name.startswith("Puzzle size"):
            break
    for _ in range(4):
        if "Puzzle size 7" in e.name:
            break
        since = reader.mark()
        keys("space")
        n = reader.notification("the new size", lambda t: t.startswith("Puzzle size"), since)
        e = n
    check(e.name == "Puzzle size 7", "the size label said: %r" % e.name)
    status_events_of_create(reader)
    keyboard_game(reader, canvas)
    print("%d checks failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failed as e:
        print("FAILED  " + str(e), flush=True)
        sys.exit(1)
