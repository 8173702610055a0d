"""The main road through the shipped program, walked as a user walks it: the Start form, a
horizontal plate layout through the group selectors, a DS2 export through its file dialog and a
block pasted from the clipboard, the validations, the standard curve, the PDF report saved into a
folder through the save dialog, and the workbook. Fails at the first step that does not end as a
user expects. Run it inside session.sh with Debian's python3:

    session.sh /usr/bin/python3 main_road.py PROGRAM [--shots DIR] [--keep DIR]

--shots saves the README's pictures of the window into DIR; --keep copies the program's log,
the report, the workbook and a picture of a failure into DIR.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time
import traceback
from urllib.parse import unquote, urlparse

import openpyxl

import desktop
from desktop import Failure, click, find, poll, press, text

HERE = os.path.dirname(os.path.abspath(__file__))
TITLE = "CORVAN Quintara®TB/LTBI Analysis Software"

META_DATA = [("User Name", "A. Weber"), ("Plate ID", "P-17"), ("ELISA Kit Lot Number", "E42"),
             ("Tube Kit Lot Number", "T7")]
RUN_DATE_KEYS, RUN_DATE = "01022026", "01.02.2026"

# Two standards, then six samples, four wells each along the rows.
STANDARD_GROUPS = ["A1 to A4", "A5 to A8"]
SAMPLE_GROUPS = ["A9 to A12", "B1 to B4", "B5 to B8", "B9 to B12", "C1 to C4", "C5 to C8"]
RESULTS = {"Sample 1": "Positive", "Sample 2": "Negative", "Sample 3": "Indeterminate",
           "Sample 4": "Indeterminate", "Sample 5": "Positive", "Sample 6": "Negative"}

# The reader's export (other standards than the clipboard's), then the block a user copies from a
# spreadsheet over it.
DS2_EXPORT = os.path.join(HERE, "data", "ds2.csv")
CLIPBOARD = ("1.52\t0.53\t0.17\t0.05\t1.68\t0.57\t0.19\t0.06\t0.1\t0.3\t0.1\t1.5\n"
             "0.1\t0.2\t0.15\t1.0\t0.1\t0.2\t0.15\t0.3\t4.5\t0.2\t0.15\t1.0\n"
             "0.1\t0.3\t0.1\t1.5\t0.1\t0.2\t0.15\t1.0\n")

# A folder name as users make them, with a blank. (xdotool types a letter that is not on the
# keyboard by remapping a key for a moment, and the program sometimes reads the old map.)
REPORT_DIR = os.path.join(os.environ.get("HOME", "/nonexistent"), "Documents", "Run reports")
REPORT = os.path.join(REPORT_DIR, "P-17 report.pdf")

SLOW = 30  # seconds for the steps that write files

QML_WARNING = re.compile(r"\.qml:\d+|[Bb]inding loop|^Qt Quick|^QQuick")


class Walk:
    label = "main road"

    def __init__(self, program, shots):
        self.program = program
        self.shots = shots
        self.window = None
        self.began = time.monotonic()

    def step(self, what):
        print(f"{self.label} at {time.monotonic() - self.began:4.1f} s: {what}", flush=True)

    def shoot(self, name):
        if self.shots:
            desktop.park_pointer()
            desktop.screenshot(os.path.join(self.shots, name), self.window)

    def message(self):
        """The text of the open message popup, or None."""
        # The window's popups are its last children.
        for popup in desktop.children(self.window, newest_first=True):
            if desktop.role(popup) != "dialog":
                return None
            if desktop.showing(popup):
                shown = [n for n in desktop.nodes(None, None, popup)
                         if desktop.role(n) in ("label", "text")]
                return text(shown[0]) if shown else None
        return None

    def expect_message(self, expected, waiting=None, timeout=desktop.TIMEOUT):
        """Waits for the popup's first text other than WAITING, which must be EXPECTED."""
        shown = poll(f"the message {expected!r}",
                     lambda: self.message() not in (None, waiting) and self.message(), timeout)
        if shown != expected:
            raise Failure(f"the popup says {shown!r}, not {expected!r}")

    def close_message(self):
        press("Escape")
        poll("the message popup to close", lambda: self.message() is None)

    def current_tab(self, name):
        poll(f"the tab {name!r} to be current", lambda: desktop.checked(find("page tab", name)))

    def start(self, log):
        self.step("start the program")
        desktop.start([self.program], log)
        self.window = poll("the main window", lambda: desktop.program().window(TITLE))

    def start_form(self):
        self.step("fill the Start form")
        find("push button", "Please fill all the fields")
        for field, value in META_DATA:
            shown = desktop.type_into(find("text", field), value)
            if shown != value:
                raise Failure(f"{field} shows {shown!r} after typing {value!r}")
        shown = desktop.type_into(find("text", "Run Date"), RUN_DATE_KEYS, RUN_DATE)
        if shown != RUN_DATE:
            raise Failure(f"Run Date shows {shown!r} after typing {RUN_DATE_KEYS}")
        start = find("push button", "Start Test")
        self.shoot("start.png")
        # Events arrive in order: once the run has started, the click on the tab that was still
        # locked has been handled, and must have changed nothing.
        click(find("page tab", "Plate Layout"))
        click(start)
        find("push button", "Reset Test")
        self.current_tab("Start")
        click(find("push button", "Next"))
        self.current_tab("Plate Layout")

    def plate_layout(self):
        self.step("lay out two standards and six samples in horizontal layout")
        self.lay_out_groups()
        click(find("push button", "Validate Plate Layout"))
        next_button = find("push button", "Next")
        self.shoot("plate-layout.png")
        click(next_button)
        self.current_tab("OD Values")

    def lay_out_groups(self):
        """The horizontal layout's group selectors and name fields, worked by pointer."""
        click(find("radio button", "Horizontal Plate Layout"))
        selectors = poll("the 24 group selectors",
                         lambda: len(desktop.by_name("combo box")) == 24
                         and desktop.by_name("combo box"))
        for group in STANDARD_GROUPS:
            desktop.choose(selectors["Group " + group], "Standard")
        for group in SAMPLE_GROUPS:
            desktop.choose(selectors["Group " + group], "Sample")
        names = poll("a name field for each sample", lambda: len(desktop.by_name("text")) == 6
                     and desktop.by_name("text"))
        for number, group in enumerate(SAMPLE_GROUPS, 1):
            desktop.type_into(names["Sample Name, Group " + group], f"Sample {number}")
            press("Return")

    def od_values(self):
        self.step("load the DS2 export through its dialog")
        click(find("push button", "Load DS2 OD Values"))
        desktop.answer_file_dialog("Please choose a data file", DS2_EXPORT)
        self.expect_message("Please check the data loaded from file.")
        self.close_message()
        self.expect_od("A1", "1.875")
        self.expect_od("C8", "1")

        self.step("paste OD values from the clipboard")
        with desktop.Clipboard(CLIPBOARD):
            click(find("push button", "Paste from Excel Clipboard"))
            self.expect_od("A1", "1.52")
        self.expect_od("C8", "1")
        click(find("push button", "Validate OD Values"))
        next_button = find("push button", "Next")
        self.shoot("od-values.png")
        click(next_button)
        self.current_tab("Standard Curve")

    def expect_od(self, well, value):
        # Named by the well, its sample and role, then "OD": "A1, Standard, S1, OD".
        field = find("text", re.compile(rf"^{well}, .*, OD$"))
        poll(f"{well} to show the OD {value}", lambda: text(field) == value)

    def standard_curve(self):
        self.step("look at the standard curve")
        formula = find("label", re.compile(r"^Formula: ln\(y\) = a x ln\(x\) \+ b"))
        lines = text(formula).splitlines()
        if len(lines) != 4 or not all(re.fullmatch(rf"{symbol} = -?\d+\.\d{{4}}", line)
                                      for symbol, line in zip("abρ", lines[1:])):
            raise Failure(f"the formula reads {lines}")
        if not float(lines[3].split("= ")[1]) > 0.98:
            raise Failure(f"the curve's correlation is {lines[3]}")
        self.shoot("standard-curve.png")
        desktop.select_tab("Test Results")

    def test_results(self):
        self.shoot("test-results.png")
        self.step("save the PDF report through the save dialog")
        os.makedirs(REPORT_DIR)
        click(find("push button", "Save PDF Report"))
        self.expect_message("Generating PDF report...")
        desktop.answer_file_dialog("Please choose path to save the PDF report.", REPORT)
        self.expect_message("PDF report saved.", "Generating PDF report...", SLOW)
        self.close_message()
        check_report(REPORT)
        poll("the report to be handed to the desktop", lambda: REPORT in opened_files())

        self.step("export the workbook")
        click(find("push button", "Export as Excel"))
        self.expect_message("Excel export done.", "Generating Excel export...", SLOW)
        self.close_message()
        workbook = poll("a workbook to be handed to the desktop",
                        lambda: [f for f in opened_files() if f.endswith(".xlsx")])
        if len(workbook) != 1 or os.path.dirname(workbook[0]) != os.environ["TMPDIR"]:
            raise Failure(f"the desktop was asked to open {workbook}")
        check_workbook(workbook[0])

    def exit(self):
        self.step("leave through Exit")
        click(find("push button", "Exit"))
        process = desktop.program().process
        poll("the program to end", lambda: process.poll() is not None)
        if process.returncode != 0:
            raise Failure(f"the program ended with {process.returncode}")


def check_log(log):
    """A QML warning on the way is a fault the user may have seen."""
    with open(log, errors="replace") as f:
        warnings = [line.strip() for line in f if QML_WARNING.search(line)]
    if warnings:
        raise Failure("QML warnings on the main road:\n" + "\n".join(warnings))


def opened_files():
    """The local files the program asked the desktop to open."""
    return [unquote(urlparse(url).path) for url in desktop.opened()
            if urlparse(url).scheme == "file"]


def check_report(path, typed=None):
    """TYPED: (well, sample, OD, imported OD it replaced) of the values typed by hand, which the
    data sources must list."""
    if not os.path.isfile(path):
        raise Failure(f"no report at {path}")
    report = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
                            check=True).stdout
    for _, value in META_DATA + [("Run Date", RUN_DATE)]:
        if value not in report:
            raise Failure(f"the report does not name {value!r}")
    for sample, result in RESULTS.items():
        if not re.search(rf"^\s*{sample}\s+NC\s.*\s{result}\s*$", report, re.MULTILINE):
            raise Failure(f"the report does not give {sample} as {result}")
    # The paste changed the standards only: the samples' values are still the export's.
    with open(DS2_EXPORT, "rb") as f:
        export_hash = hashlib.sha256(f.read()).hexdigest()
    sources = " ".join(report[report.find("Data sources"):].split())
    typed = typed or []
    lines = [f'OD values DS2 export "ds2.csv": {24 - len(typed)} wells', "SHA-256 " + export_hash,
             "Pasted from the clipboard: 8 wells", "A1 Standard pasted 1.52 1.875"]
    lines += [" ".join(entry[:2] + ("typed",) + entry[2:]) for entry in typed]
    for line in lines:
        if line not in sources:
            raise Failure(f"the report's data sources do not say {line!r}")
    # The logo is drawn, not a picture: the first picture is the chart.
    pictures = subprocess.run(["pdfimages", "-list", path], capture_output=True, text=True,
                              check=True).stdout.splitlines()[2:]
    if not pictures or pictures[0].split()[3:5] != ["500", "500"]:
        raise Failure(f"the report's first picture is not the 500 x 500 chart: {pictures[:1]}")


def check_workbook(path):
    workbook = openpyxl.load_workbook(path)
    if workbook.sheetnames != ["Quintara Results", "Standard Reference Curve", "Data Sources"]:
        raise Failure(f"the workbook's sheets are {workbook.sheetnames}")
    rows = [row for row in workbook["Quintara Results"].iter_rows(values_only=True)]
    meta = {row[0]: row[1] for row in rows if row[0]}
    for field, value in META_DATA + [("Run Date", RUN_DATE)]:
        if meta.get(field) != value:
            raise Failure(f"the workbook gives {field} as {meta.get(field)!r}")
    results = {row[0]: row[6] for row in rows if row[1] == "NC"}
    if results != RESULTS:
        raise Failure(f"the workbook gives the results {results}")


def run(label, steps, log, keep=None):
    """Takes STEPS (callables) in turn and then checks the program's LOG; at the first failure
    says why, with the log's end, and keeps a picture of the screen in KEEP. Afterwards ends the
    program and copies the log and what the program handed to the desktop into KEEP. Returns
    the exit status of the walk."""
    if keep:
        os.makedirs(keep, exist_ok=True)
    try:
        for step in steps:
            step()
        check_log(log)
    except Exception as error:  # noqa: BLE001 - every failure ends the walk the same way
        print(f"{label} FAILED: {error}", file=sys.stderr)
        if not isinstance(error, Failure):
            traceback.print_exc()
        if keep:
            try:
                desktop.screenshot(os.path.join(keep, "failure.png"))
            except Failure as still_moving:
                print(still_moving, file=sys.stderr)
        if os.path.exists(log):
            with open(log, errors="replace") as f:
                print("the program's log ends:\n" + "".join(f.readlines()[-20:]), file=sys.stderr)
        return 1
    finally:
        desktop.stop()
        if keep:
            for output in [log] + opened_files():
                if os.path.isfile(output):
                    shutil.copy(output, keep)
    print(f"{label}: passed", flush=True)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--shots", help="save the README's pictures into this folder")
    parser.add_argument("--keep", help="keep the log, the outputs and a failure's picture here")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    log = os.path.join(os.environ["HOME"], "quintara.log")
    walk = Walk(os.path.abspath(args.program), args.shots)
    return run(walk.label, [lambda: walk.start(log), walk.start_form, walk.plate_layout,
                            walk.od_values, walk.standard_curve, walk.test_results, walk.exit],
               log, args.keep)


if __name__ == "__main__":
    sys.exit(main())
