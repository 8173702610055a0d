"""The main road through the shipped program by keyboard alone, as a person who cannot use a
mouse walks it: Tab and Shift+Tab to reach a control, Space to press it, arrow keys in the plate,
Ctrl+Tab between the pages, Escape to close a popup, and the file dialogs answered by typing.
The way is followed by the focus events a screen reader speaks from; no pointer moves. Fails at
the first step that does not end as such a user expects. Run it inside session.sh with Debian's
python3:

    session.sh /usr/bin/python3 keyboard_road.py PROGRAM [--keep DIR]

--keep copies the program's log, the report, the workbook and a picture of a failure into DIR.
"""

import argparse
import os
import re
import sys

import desktop
import main_road
from desktop import Failure, find, poll, press, text
from main_road import META_DATA, RUN_DATE, RUN_DATE_KEYS, SAMPLE_GROUPS, STANDARD_GROUPS

REPORT = os.path.join(main_road.REPORT_DIR, "P-17 keyboard.pdf")
# A negative sample's negative control typed over, a little above the export's value, which leaves
# every result as it was: the report lists it among the values entered by hand.
TYPED_WELL, TYPED_SAMPLE, TYPED_OD, IMPORTED_OD = "B1", "Sample 2", "0.12", "0.1"
SELECTOR_ENTRIES = ["Unused", "Sample", "Standard"]


class KeyboardWalk(main_road.Walk):
    label = "keyboard road"

    def __init__(self, program):
        super().__init__(program, None)
        self.focus = None

    def start(self, log):
        super().start(log)
        self.focus = desktop.FocusWatch()

    def press_button(self, name, limit=40):
        """Tabs to the button NAME and presses it with Space."""
        self.focus.tab_to("push button", name, limit)
        press("space")

    def start_form(self):
        self.step("fill the Start form")
        # The window opens with the keyboard in the first field.
        first = find("text", META_DATA[0][0])
        poll("the keyboard focus in the first field at start", lambda: desktop.focused(first))
        for number, (field, value) in enumerate(META_DATA):
            if number:
                self.focus.tab_to("text", field, 1)
            desktop.xdotool("type", "--delay", 10, "--", value)
            poll(f"{field} to show {value!r}", lambda: text(find("text", field)) == value, 3)
        self.focus.tab_to("text", "Run Date", 1)
        press("ctrl+a")
        desktop.xdotool("type", "--delay", 10, "--", RUN_DATE_KEYS)
        poll(f"the run date {RUN_DATE}", lambda: text(find("text", "Run Date")) == RUN_DATE, 3)
        # Back and forth: Shift+Tab reaches the field before.
        self.focus.tab_to("text", META_DATA[-1][0], 1, backwards=True)
        self.focus.tab_to("text", "Run Date", 1)
        self.press_button("Start Test", 1)
        find("push button", "Reset Test")
        self.press_button("Next")
        self.current_tab("Plate Layout")

    def choose(self, group, entry):
        """Sets a group's selector by keyboard: Down steps to the next entry, as each step
        shows. A selector that was never set shows no entry."""
        combo = self.focus.tab_to("combo box", "Group " + group)

        def shown():
            return text(find("text", None, root=combo, timeout=0))

        start = shown()
        steps = SELECTOR_ENTRIES[SELECTOR_ENTRIES.index(start) + 1 if start else 0:]
        for step in steps[:steps.index(entry) + 1]:
            press("Down")
            poll(f"the selector of {group} to show {step!r}", lambda: shown() == step, 3)

    def plate_layout(self):
        self.step("lay out two standards and six samples in horizontal layout, by keyboard")
        radio = self.focus.tab_to("radio button", "Horizontal Plate Layout")
        press("space")
        poll("the horizontal layout to be chosen", lambda: desktop.checked(radio), 3)
        for group in STANDARD_GROUPS:
            self.choose(group, "Standard")
        for group in SAMPLE_GROUPS:
            self.choose(group, "Sample")
        for number, group in enumerate(SAMPLE_GROUPS, 1):
            field = self.focus.tab_to("text", "Sample Name, Group " + group, 80, backwards=True)
            desktop.xdotool("type", "--delay", 10, "--", f"Sample {number}")
            press("Return")
            poll(f"the name of group {group}", lambda: text(field) == f"Sample {number}", 3)
        self.press_button("Validate Plate Layout", 80)
        self.press_button("Next")
        self.current_tab("OD Values")

    def od_values(self):
        self.step("load the DS2 export through its dialog, by keyboard")
        self.press_button("Load DS2 OD Values")
        desktop.answer_file_dialog("Please choose a data file", main_road.DS2_EXPORT)
        self.expect_message("Please check the data loaded from file.")
        self.close_message()
        self.focus.expect("push button", "Load DS2 OD Values", "after the message closed")
        self.expect_od("A1", "1.875")

        self.step("paste OD values from the clipboard")
        with desktop.Clipboard(main_road.CLIPBOARD):
            self.press_button("Paste from Excel Clipboard")
            self.expect_od("A1", "1.52")

        self.step("type one OD, moving through the plate with the arrow keys")
        self.focus.tab_to("text", re.compile(r"^[A-H]\d+, .*, OD$"))
        for _ in range(8):  # to row A, column 1
            press("Up")
        for _ in range(12):
            press("ctrl+Home", "Left")  # the field's own keys move its cursor first
        field = self.focus.expect("text", re.compile(r"^A1, .*, OD$"), "in the first well")
        for _ in range("ABCDEFGH".index(TYPED_WELL[0])):
            press("Down")
        field = self.focus.expect("text", re.compile(rf"^{TYPED_WELL}, .*, OD$"),
                                  f"in {TYPED_WELL}")
        press("ctrl+a")
        desktop.xdotool("type", "--delay", 10, "--", TYPED_OD)
        press("Return")
        poll(f"{TYPED_WELL} to show {TYPED_OD}", lambda: text(field) == TYPED_OD, 3)
        self.press_button("Validate OD Values")
        self.press_button("Next")
        self.current_tab("Standard Curve")

    def standard_curve(self):
        self.step("look at the standard curve; Ctrl+Tab and Ctrl+Shift+Tab switch the pages")
        chart = find("chart", "Standard Reference Curve")
        if not re.match(r"^Formula: ln\(y\) = a x ln\(x\) \+ b, a = ", chart.description or ""):
            raise Failure(f"the chart's description reads {chart.description!r}")
        press("ctrl+Tab")
        self.current_tab("Test Results")
        press("ctrl+shift+Tab")
        self.current_tab("Standard Curve")
        press("ctrl+Tab")
        self.current_tab("Test Results")

    def test_results(self):
        self.step("save the PDF report through the save dialog, by keyboard")
        self.press_button("Save PDF Report")
        self.expect_message("Generating PDF report...")
        desktop.answer_file_dialog("Please choose path to save the PDF report.", REPORT)
        self.expect_message("PDF report saved.", "Generating PDF report...", main_road.SLOW)
        self.close_message()
        self.focus.expect("push button", "Save PDF Report", "after the message closed")
        main_road.check_report(REPORT, typed=[(TYPED_WELL, TYPED_SAMPLE, TYPED_OD, IMPORTED_OD)])
        poll("the report to be handed to the desktop",
             lambda: REPORT in main_road.opened_files())

        self.step("export the workbook")
        self.press_button("Export as Excel")
        self.expect_message("Excel export done.", "Generating Excel export...", main_road.SLOW)
        self.close_message()
        self.focus.expect("push button", "Export as Excel", "after the message closed")
        workbook = poll("a workbook to be handed to the desktop",
                        lambda: [f for f in main_road.opened_files() if f.endswith(".xlsx")])
        main_road.check_workbook(workbook[0])

    def exit(self):
        self.step("open About; Escape closes it and gives the focus back")
        self.press_button("About")
        find("dialog", "About")
        press("Escape")
        self.focus.expect("push button", "About", "after the popup closed")
        poll("the About popup to close", lambda: next(desktop.nodes("dialog", "About"), None)
             is None, 3)

        self.step("leave through Exit")
        self.press_button("Exit")
        process = desktop.program().process
        poll("the program to end", lambda: process.poll() is not None)
        if process.returncode != 0:
            raise Failure(f"the program ended with {process.returncode}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--keep", help="keep the log, the outputs and a failure's picture here")
    args = parser.parse_args()

    log = os.path.join(os.environ["HOME"], "quintara.log")
    walk = KeyboardWalk(os.path.abspath(args.program))
    os.makedirs(main_road.REPORT_DIR)
    # No pointer on the way: it rests in the screen's corner, off every control.
    return main_road.run(walk.label, [lambda: walk.start(log), desktop.park_pointer,
                                      walk.start_form, walk.plate_layout, walk.od_values,
                                      walk.standard_curve, walk.test_results, walk.exit],
                         log, args.keep)


if __name__ == "__main__":
    sys.exit(main())
