"""Every control of the shipped program as a screen reader finds it over the accessibility bus:
on each page and in each state of the main road, each control a user works must have a name
that says what it is and must be reported enabled exactly when it is, and a change of that state
must be announced. The popups are named by their role and their text can be read. Run it inside
session.sh with Debian's python3:

    session.sh /usr/bin/python3 controls.py PROGRAM [--keep DIR]
"""

import argparse
import os
import re
import sys

import desktop
import main_road
from desktop import Failure, click, find, poll, press, pyatspi, text
from main_road import META_DATA, RUN_DATE, RUN_DATE_KEYS

# The roles of what a user works; labels, panes and the like only carry them.
CONTROLS = {"push button", "page tab", "text", "combo box", "radio button", "check box",
            "toggle button", "table cell", "chart", "slider", "spin button", "link"}

# Names that say nothing of what the control is: what a screen reader says of a control without
# a name, or a bare value.
SAYS_NOTHING = re.compile(r"^(|\s+|button|push button|edit text|text|cell|table cell|combo box|"
                          r"check box|item|[-+.\d\s]+)$", re.IGNORECASE)

WELL = re.compile(r"^[A-H](1[0-2]|[1-9]), ")

# What a well says on each page, as a screen reader reads the cell: its place, then its facts.
WELL_NAMES = {
    "Start": re.compile(r"^[A-H]\d+, (no role|.+), OD \S+$"),
    "OD Values": re.compile(r"^[A-H]\d+, .+, OD$"),
    "Test Results": re.compile(r"^[A-H]\d+, .+, OD \S+(, (Positive|Negative|Indeterminate))?$"),
}

TABS = ["Start", "Plate Layout", "OD Values", "Standard Curve", "Test Results"]


class Listing:
    def __init__(self):
        self.changes = []  # (role, name, enabled) as announced
        for kind in ("object:state-changed:enabled", "object:state-changed:sensitive"):
            pyatspi.Registry.registerEventListener(self._on_change, kind)
        self.window = None

    def _on_change(self, event):
        try:
            self.changes.append((desktop.role(event.source), desktop.name(event.source),
                                 bool(event.detail1)))
        except Exception:  # noqa: BLE001 - gone before we looked
            pass

    def announced(self, wanted_role, wanted_name, enabled):
        """Waits for the announcement that this control became enabled (or disabled)."""
        poll(f"the announcement that the {wanted_role} {wanted_name!r} became "
             + ("enabled" if enabled else "disabled"),
             lambda: (wanted_role, wanted_name, enabled) in self.changes, 5)

    def controls(self):
        """(role, name, enabled) of every showing control of the window, in tree order."""
        found = []
        for node in desktop.nodes(None, None, self.window):
            node_role = desktop.role(node)
            if node_role in CONTROLS:
                found.append((node_role, desktop.name(node),
                              desktop.has_state(node, pyatspi.STATE_ENABLED)
                              and desktop.has_state(node, pyatspi.STATE_SENSITIVE)))
        return found

    def check(self, where, disabled, page=None):
        """Lists the controls of the window and fails unless each has a name that says what it is
        and exactly those named in DISABLED ({(role, name)} or predicates) are reported
        disabled."""
        found = self.controls()
        faults = []
        wells = WELL_NAMES.get(page)
        for node_role, node_name, enabled in found:
            what = f"{node_role} {node_name!r}"
            if SAYS_NOTHING.match(node_name):
                faults.append(f"{what} has no name that says what it is")
            elif wells and WELL.match(node_name) and node_role in ("table cell", "push button",
                                                                   "text") \
                    and not wells.match(node_name):
                faults.append(f"{what} does not read as a well of the {page} page")
            should_be_disabled = (node_role, node_name) in disabled
            if enabled == should_be_disabled:
                faults.append(f"{what} is reported " + ("enabled" if enabled else "disabled"))
        missing = disabled - {(r, n) for r, n, _ in found}
        faults += [f"no {r} {n!r} among the controls" for r, n in sorted(missing)]
        print(f"{where}: {len(found)} controls, {len(disabled)} of them disabled", flush=True)
        if faults:
            raise Failure(f"{where}:\n  " + "\n  ".join(faults))
        return found

    def popup(self, opener, popup_name, expected_text):
        """Opens a popup with the button OPENER: it must be a dialog named POPUP_NAME whose text
        reads EXPECTED_TEXT; Escape closes it."""
        click(find("push button", opener))
        dialog = find("dialog", popup_name, timeout=5)
        shown = [text(n) for n in desktop.nodes(None, None, dialog)
                 if desktop.role(n) in ("label", "text")]
        if not any(expected_text.search(s) for s in shown):
            raise Failure(f"the {popup_name} popup reads {shown}, not /{expected_text.pattern}/")
        print(f"popup {popup_name!r}: {shown}", flush=True)
        press("Escape")
        poll(f"the {popup_name} popup to close",
             lambda: next(desktop.nodes("dialog", popup_name), None) is None, 3)


def tabs_disabled(enabled_count):
    return {("page tab", t) for t in TABS[enabled_count:]}


def walk(listing):
    walker = main_road.Walk(None, None)
    walker.window = listing.window
    fields = [field for field, _ in META_DATA] + ["Run Date"]

    listing.check("Start page at start", tabs_disabled(1) | {
        ("push button", "Please fill all the fields"), ("push button", "Previous"),
        ("push button", "Next")}, "Start")
    listing.popup("Help", "Help", re.compile(r"https://www\.corvan\.example"))
    listing.popup("About", "About", re.compile(r"Version: \d+\.\d+\.\d+"))

    for field, value in META_DATA:
        desktop.type_into(find("text", field), value)
    desktop.type_into(find("text", "Run Date"), RUN_DATE_KEYS, RUN_DATE)
    listing.announced("push button", "Start Test", True)
    listing.check("Start page filled in", tabs_disabled(1) | {
        ("push button", "Previous"), ("push button", "Next")}, "Start")

    click(find("push button", "Start Test"))
    find("push button", "Reset Test")
    listing.announced("page tab", "Plate Layout", True)
    listing.announced("text", "User Name", False)
    listing.check("Start page, test started", tabs_disabled(2) | {
        ("push button", "Previous")} | {("text", f) for f in fields}, "Start")

    click(find("push button", "Next"))
    walker.current_tab("Plate Layout")
    listing.check("Plate Layout page, free layout", tabs_disabled(2) | {
        ("push button", "Next")})
    walker.lay_out_groups()
    listing.check("Plate Layout page, horizontal layout", tabs_disabled(2) | {
        ("push button", "Next")})
    click(find("push button", "Validate Plate Layout"))
    listing.announced("push button", "Next", True)
    listing.check("Plate Layout page, validated", tabs_disabled(3) | {
        ("push button", "Validate Plate Layout")})

    click(find("push button", "Next"))
    walker.current_tab("OD Values")
    # The unused wells hold no value yet: there is nothing to set to zero.
    zeroed = ("push button", "Set Empty Wells to Zero")
    listing.check("OD Values page", tabs_disabled(3) | {("push button", "Next"), zeroed},
                  "OD Values")
    with desktop.Clipboard(main_road.CLIPBOARD):
        click(find("push button", "Paste from Excel Clipboard"))
        walker.expect_od("C8", "1")
    click(find("push button", "Validate OD Values"))
    listing.announced("page tab", "Test Results", True)
    listing.check("OD Values page, validated", {("push button", "Validate OD Values"), zeroed},
                  "OD Values")

    click(find("push button", "Next"))
    walker.current_tab("Standard Curve")
    found = listing.check("Standard Curve page", set())
    if ("chart", "Standard Reference Curve", True) not in found:
        raise Failure("the standard curve page has no chart named 'Standard Reference Curve'")
    chart = find("chart", "Standard Reference Curve")
    formula = text(find("label", re.compile(r"^Formula: ")))
    if chart.description != ", ".join(formula.splitlines()):
        raise Failure(f"the chart is described as {chart.description!r}, the formula reads "
                      f"{formula!r}")

    click(find("push button", "Next"))
    walker.current_tab("Test Results")
    listing.check("Test Results page", {("push button", "Next")}, "Test Results")
    click(find("push button", "Export as Excel"))
    walker.expect_message("Excel export done.", "Generating Excel export...", main_road.SLOW)
    message = find("dialog", "Message")
    if message is None:
        raise Failure("the message popup is not named 'Message'")
    walker.close_message()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--keep", help="keep the log and a failure's picture here")
    args = parser.parse_args()
    log = os.path.join(os.environ["HOME"], "quintara.log")
    listing = Listing()

    def start():
        desktop.start([os.path.abspath(args.program)], log)
        listing.window = poll("the main window", lambda: desktop.program().window(main_road.TITLE))

    return main_road.run("controls", [start, lambda: walk(listing)], log, args.keep)


if __name__ == "__main__":
    sys.exit(main())
