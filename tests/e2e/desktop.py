"""Works a program's window as a user does, inside tests/e2e/session.sh: controls are found over
the accessibility bus (AT-SPI) by role and accessible name, and worked with real pointer and key
events (xdotool). Every look-up polls until it succeeds or its time runs out; nothing sleeps for
a guessed time.

Roles are the names AT-SPI gives ("push button", "page tab", "text", "label", "combo box",
"menu item", "radio button", "dialog", "frame"). Names are exact strings, compiled regular
expressions or predicates.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = 10.0
POLL = 0.05

# A busy program answers late (the first call, a blocking export).
Atspi.set_timeout(10000, 30000)


class Failure(AssertionError):
    """A step did not end as a user expects."""


def poll(what, predicate, timeout=TIMEOUT, interval=POLL):
    """Returns predicate()'s first truthy value; fails with WHAT when time runs out. The tree
    changes under the walk, so an exception counts as "not yet"."""
    deadline = time.monotonic() + timeout
    error = None
    while True:
        deliver_events()
        try:
            value = predicate()
            if value:
                return value
        except Exception as e:  # noqa: BLE001
            error = e
        if time.monotonic() > deadline:
            cause = f"; last error: {error}" if error else ""
            raise Failure(f"{what} (waited {timeout:g} s{cause})")
        time.sleep(interval)


def deliver_events():
    """Hands the events the program sent since the last call to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


# --- the program ---------------------------------------------------------------------------


class Program:
    """The program under test, started by start(); its accessible application and windows."""

    def __init__(self, process, application):
        self.process = process
        self.application = application

    def window(self, title=None):
        """The first showing top-level window of the program (with this title)."""
        for node in children(self.application):
            if showing(node) and (title is None or matches(name(node), title)):
                return node
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.process.returncode


_program = None


def start(command, log, timeout=30):
    """Starts COMMAND (a list) with its output in the file LOG and waits for its window."""
    global _program
    with open(log, "ab") as out:
        process = subprocess.Popen(command, stdout=out, stderr=out)

    def application():
        if process.poll() is not None:
            raise Failure(f"{command[0]} ended with {process.returncode} before its window showed")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.get_process_id() == process.pid and any(showing(w) for w in children(app)):
                return app
        return None

    try:
        app = poll(f"the window of {command[0]}", application, timeout)
    except Failure:
        if process.poll() is None:
            process.kill()
        raise
    # Qt does not announce every change: each read must ask the program, not a cache. A role
    # never changes.
    app.set_cache_mask(Atspi.Cache.ROLE | Atspi.Cache.INTERFACES)
    _program = Program(process, app)
    raise_window(_program.window())
    return _program


def program():
    if _program is None:
        raise Failure("no program started")
    return _program


def stop():
    """Ends the program if it still runs."""
    if _program is not None:
        _program.stop()


# --- reading the tree ----------------------------------------------------------------------


def children(node, newest_first=False):
    """NODE's children, fetched one by one: a Qt Quick item gathers its accessible children
    anew for every fetch, so a search that stops early saves most of the calls."""
    count = node.childCount
    for i in reversed(range(count)) if newest_first else range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def name(node):
    return node.name or ""


def role(node):
    # Debian 13's AT-SPI calls a push button a "button".
    found = node.getRoleName()
    return "push button" if found == "button" else found


def text(node):
    """What the control shows: the text of a field, else its name (labels, buttons, tabs)."""
    # A label's text is its name; Qt 6.8 gives a label's text interface no characters.
    if role(node) != "label" and "Text" in node.get_interfaces():
        return node.queryText().getText(0, -1)
    return name(node)


def has_state(node, state):
    return node.getState().contains(state)


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def checked(node):
    return has_state(node, pyatspi.STATE_CHECKED)


def focused(node):
    return has_state(node, pyatspi.STATE_FOCUSED)


def matches(value, wanted):
    if wanted is None:
        return True
    if isinstance(wanted, str):
        return value == wanted
    if isinstance(wanted, re.Pattern):
        return wanted.search(value) is not None
    return wanted(value)


def describe(wanted):
    if isinstance(wanted, re.Pattern):
        return f"/{wanted.pattern}/"
    return repr(wanted) if isinstance(wanted, str) else "a matching name"


# Controls whose children are their own parts (a field's text, a list's entries), not controls.
LEAVES = {"label", "text", "push button", "page tab", "radio button", "check box", "combo box",
          "menu item"}


def nodes(wanted_role=None, wanted_name=None, root=None, newest_first=False):
    """The showing nodes under ROOT (default: the program) with this role and name, in tree
    order, or in reverse order with NEWEST_FIRST (popups come last in their parent). Hidden
    pages and their subtrees are left out. Every read is a call into the program: a control of
    another role is passed over without asking more of it."""
    pending = [children(root or program().application, newest_first)]
    while pending:
        node = next(pending[-1], None)
        if node is None:
            pending.pop()
            continue
        try:
            node_role = role(node)
            wanted = wanted_role is None or node_role == wanted_role
            leaf = node_role in LEAVES
            if (leaf and not wanted) or not showing(node):
                continue
            if wanted and matches(name(node), wanted_name):
                yield node
            if not leaf:
                pending.append(children(node, newest_first))
        except Exception:  # noqa: BLE001 - gone while we looked
            continue


def by_name(wanted_role, root=None):
    """The showing nodes of a role by their names, found in one pass."""
    return {name(node): node for node in nodes(wanted_role, None, root)}


def find(wanted_role, wanted_name=None, root=None, timeout=TIMEOUT, newest_first=False):
    return poll(f"a {wanted_role} named {describe(wanted_name)}",
                lambda: next(nodes(wanted_role, wanted_name, root, newest_first), None), timeout)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    """The middle of the node once it stops moving: popups and lists open with a transition."""
    last = None

    def still():
        nonlocal last
        now = extents(node)
        steady = now == last and now[2] > 0 and now[3] > 0
        last = now
        return steady

    poll(f"{role(node)} {name(node)!r} to come to rest on the screen", still, 3, 0.02)
    x, y, w, h = last
    return x + w // 2, y + h // 2


# --- input ---------------------------------------------------------------------------------


def xdotool(*args):
    done = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=30)
    if done.returncode != 0:
        raise Failure(f"xdotool {' '.join(map(str, args))}: {done.stderr.strip()}")
    return done.stdout


def click(node):
    # The server handles the move before the press: no need to wait for the pointer. Without
    # --delay 0 xdotool waits 100 ms after the click for a second one that never comes.
    xdotool("mousemove", *centre(node), "click", "--delay", 0, 1)
    return node


def press(*keys):
    """Keys by their X names: "Return", "Escape", "ctrl+a"."""
    xdotool("key", "--clearmodifiers", *keys)


# --- the keyboard focus, as a screen reader follows it -------------------------------------


class FocusWatch:
    """Follows the focus events the program announces: what a screen reader speaks when the
    keyboard moves. Nothing is asked of the tree, so a move costs one event, not a search."""

    def __init__(self):
        self.moves = []  # (role, name, node) in the order announced
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")

    def _on_focus(self, event):
        if not event.detail1:
            return
        try:
            self.moves.append((role(event.source), name(event.source), event.source))
        except Exception:  # noqa: BLE001 - gone before we looked
            self.moves.append(("", "", None))

    def current(self):
        deliver_events()
        return self.moves[-1] if self.moves else None

    def after(self, keys, timeout=2.0):
        """Presses KEYS and returns the focus they announce (role, name, node), or None when none
        is announced within TIMEOUT."""
        seen = len(self.moves)
        press(*keys)
        try:
            poll("a focus event", lambda: len(self.moves) > seen, timeout)
        except Failure:
            return None
        # One key can move the focus twice (a page and then its first control); take the last.
        deliver_events()
        return self.moves[-1]

    def tab_to(self, wanted_role, wanted_name, limit=40, backwards=False):
        """Presses Tab (Shift+Tab with BACKWARDS) until the control of this role and name has the
        focus; fails after LIMIT presses with the controls passed on the way."""
        passed = []
        for _ in range(limit):
            now = self.after(["shift+Tab" if backwards else "Tab"])
            # An event of an earlier move can come late: the control must have the focus now.
            if now is not None and now[0] == wanted_role and matches(now[1], wanted_name) \
                    and focused(now[2]):
                return now[2]
            passed.append(f"{now[0]} {now[1]!r}" if now else "(no announced focus)")
        raise Failure(f"{limit} presses of Tab did not reach the {wanted_role} "
                      f"{describe(wanted_name)}; they passed " + ", ".join(passed))

    def expect(self, wanted_role, wanted_name, what):
        """Fails unless the last announced focus is this control."""
        def there():
            now = self.current()
            return now is not None and now[0] == wanted_role and matches(now[1], wanted_name)
        try:
            poll(f"the focus on the {wanted_role} {describe(wanted_name)} {what}", there, 3)
        except Failure as failure:
            now = self.current()
            raise Failure(f"{failure}; it is on {now[0]} {now[1]!r}" if now else str(failure)) \
                from None
        return self.current()[2]


def park_pointer():
    """Moves the pointer to the screen's corner, off every control, so nothing shows hovered."""
    xdotool("mousemove", 0, 0)


def focus(node):
    if not focused(node):
        click(node)
    poll(f"the keyboard focus on {name(node)!r}", lambda: focused(node))
    return node


def type_into(field, keys, shows=None):
    """Clicks into FIELD, replaces what it holds by typing KEYS and returns what it shows once it
    shows SHOWS (default: KEYS; an input mask adds its separators), or after two seconds."""
    focus(field)
    xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace", "type", "--delay", 10, "--", keys)
    expected = keys if shows is None else shows
    try:
        poll("the typed text", lambda: text(field) == expected, 2)
    except Failure:
        pass  # the caller compares
    return text(field)


def choose(combo, item):
    """Opens a combo box and clicks the entry ITEM of its list."""
    click(combo)
    click(find("menu item", item, newest_first=True))
    poll(f"{name(combo)!r} to show {item!r}",
         lambda: text(find("text", None, root=combo, timeout=0)) == item)


def select_tab(tab_name):
    tab = find("page tab", tab_name)
    click(tab)
    poll(f"the tab {tab_name!r} to be current", lambda: checked(tab))


def raise_window(frame):
    """Gives a top-level window the keyboard focus. The display has no window manager, so a
    second window (a file dialog of the widget toolkit) gets no key until then."""
    ids = xdotool("search", "--onlyvisible", "--pid", program().process.pid).split()
    # Qt 6.4 gives a Qt Quick window no place on the screen: its X window is known by its title.
    if "Component" not in frame.get_interfaces():
        for window_id in ids:
            if xdotool("getwindowname", window_id).strip() == name(frame):
                xdotool("windowfocus", "--sync", window_id)
                return
        raise Failure(f"no X window for {name(frame)!r}")
    x, y, w, h = extents(frame)
    for window_id in ids:
        geometry = xdotool("getwindowgeometry", "--shell", window_id)
        values = dict(line.split("=", 1) for line in geometry.split())
        if (int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])) \
                == (x, y, w, h):
            xdotool("windowfocus", "--sync", window_id)
            return
    raise Failure(f"no X window for {name(frame)!r}")


# --- the desktop ---------------------------------------------------------------------------


class Clipboard:
    """Owns the desktop's clipboard with a text, as a spreadsheet does after a copy."""

    def __init__(self, value):
        self.process = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"],
                                        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.process.stdin.write(value.encode())
        self.process.stdin.close()
        poll("the clipboard to hold the text", lambda: subprocess.run(
            ["xclip", "-selection", "clipboard", "-out"], capture_output=True,
            timeout=10).stdout.decode() == value)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.process.terminate()
        self.process.wait()


def opened():
    """What the program asked the desktop to open, one entry per request."""
    path = os.environ["E2E_OPENED"]
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return f.read().splitlines()


def grab(node=None):
    """The screen's pixels, or those of NODE's box: (width, height, RGB bytes)."""
    x, y, w, h = extents(node) if node is not None else (0, 0, 0, 0)
    command = ["import", "-window", "root"]
    if node is not None:
        command += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    else:
        size = subprocess.run(command + ["-format", "%w %h", "info:"], check=True,
                              capture_output=True, text=True, timeout=60).stdout.split()
        w, h = map(int, size)
    pixels = subprocess.run(command + ["-depth", "8", "rgb:-"], check=True, capture_output=True,
                            timeout=60).stdout
    return w, h, pixels


def screenshot(path, node=None):
    """Saves a PNG of NODE's box (default: the screen) once two grabs in a row are alike, so
    that no ripple, hover or opening transition is caught half way."""
    last = None

    def steady():
        nonlocal last
        now, before = grab(node), last
        last = now
        return now == before

    poll(f"a still picture for {path}", steady, interval=0.1)
    w, h, pixels = last
    subprocess.run(["convert", "-size", f"{w}x{h}", "-depth", "8", "rgb:-", path], input=pixels,
                   check=True, timeout=60)


# --- file dialogs --------------------------------------------------------------------------


def answer_file_dialog(title, path):
    """Answers the file dialog TITLE as a user does by keyboard: types PATH into its file name
    field and presses Return. With Qt 5 and the widget toolkit the dialog is a window of its own
    with a field "File name:"; the keyboard goes back to the main window afterwards."""
    dialog = poll(f"the file dialog {title!r}", lambda: program().window(title))
    raise_window(dialog)
    field = find("text", "File name:", root=dialog)
    poll("the keyboard focus on the file name", lambda: focused(field))
    # Now and then a key of a long path goes astray on a busy machine; a user would see it and
    # type the name again.
    for attempt in range(3):
        xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace", "type", "--delay", 10, "--",
                path)
        try:
            poll(f"the file name {path!r} typed", lambda: text(field) == path, 3)
            break
        except Failure as failure:
            if attempt == 2:
                raise Failure(f"{failure}; the field shows {text(field)!r}") from None
            print(f"typing again: the file name field shows {text(field)!r}", file=sys.stderr)
    press("Return")
    poll(f"the file dialog {title!r} to close", lambda: program().window(title) is None)
    raise_window(program().window())
