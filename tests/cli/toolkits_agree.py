"""Runs the quintara-cli of the Qt 5 build and of the Qt 6 build on the same plates and checks that
they give the same results: exit status, messages, JSON, the text of the PDF report, the cells of
the workbook and the saved layout file, all but the program's version, the Qt version and the time
of the evaluation. The plates are the files of
tests/cli/data and odd variants of them: other encodings and line ends, broken bytes, cut off.

Usage: toolkits_agree.py QT5_CLI QT6_CLI. Builds nothing: when either executable is missing it
says so and exits with 77, which ctest counts as skipped.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from openpyxl import load_workbook

SKIPPED = 77
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
CLIS = {}
META = ["--user", "Jürgen Ölmann", "--plate-id", "P-17", "--elisa-lot", "E 42",
        "--tube-lot", "T 7", "--run-date", "01.02.2026"]


def read(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


def odd_variants(name):
    """The bytes of a reader or layout file as other machines and programs write it."""
    text = read(name)
    lines = text.split(b"\n")
    return {
        name: text,
        "utf16le-bom-" + name: text.decode("utf-8").encode("utf-16"),
        "utf16be-bom-" + name: b"\xfe\xff" + text.decode("utf-8").encode("utf-16-be"),
        "utf8-bom-" + name: b"\xef\xbb\xbf" + text,
        "crlf-" + name: text.replace(b"\n", b"\r\n"),
        "cr-" + name: text.replace(b"\n", b"\r"),
        "latin1-" + name: text.replace(b"1", b"\xb91", 3),
        "nul-" + name: text.replace(b";", b";\x00", 5),
        "decimal-comma-" + name: text.replace(b".", b","),
        "cut-" + name: b"\n".join(lines[: len(lines) // 2]) + b"\n" + lines[len(lines) // 2][:7],
    }


def runs():
    """(name, files to write, arguments) of every run."""
    layout = odd_variants("layout.txt")
    result = [("layout " + n, {n: b}, ["--layout", n]) for n, b in layout.items()]
    result.append(("broken layout", {"b.txt": read("broken_layout.txt")}, ["--layout", "b.txt"]))
    for option, name in [("--ds2", "ds2_english.csv"), ("--ds2", "ds2_german.csv"),
                         ("--revel", "revel.csv"), ("--erba", "erba.csv"),
                         ("--od", "erba.csv"), ("--od", "revel.csv"), ("--ds2", "unknown.csv"),
                         ("--od", "unknown.csv")]:
        for n, b in odd_variants(name).items():
            result.append(("%s %s" % (option, n), {"layout.txt": read("layout.txt"), n: b},
                           ["--layout", "layout.txt", option, n]))
    return result


def environment():
    env = dict(os.environ)
    for name in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_QUICK_BACKEND"):
        env.pop(name, None)
    env["LC_ALL"] = "C.UTF-8"
    return env


def pdf_text(path):
    """The words in the order they are drawn. The reading-order text puts a blank line where a gap
    passes a threshold, which a third of a point of the toolkits' baselines can decide."""
    if not os.path.exists(path):
        return None
    return subprocess.run(["pdftotext", "-raw", path, "-"], capture_output=True, text=True,
                          check=True).stdout


def workbook_cells(path, same):
    """Every cell's value and look, sheet by sheet, and the chart sheet's series."""
    if not os.path.exists(path):
        return None
    book = load_workbook(path)
    cells = {}
    for sheet in book.worksheets:
        cells[sheet.title] = [(c.coordinate, same(c.value), c.number_format, c.font.b,
                               c.font.sz, c.font.color.rgb if c.font.color else None)
                              for row in sheet.iter_rows() for c in row]
    for sheet in book.chartsheets:
        cells[sheet.title] = [(s.xVal.numRef.f, s.yVal.numRef.f)
                              for chart in sheet._charts for s in chart.series]
    return cells


def file_bytes(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def outcome(cli, files, arguments):
    """What one run gives, with the paths alike for both toolkits."""
    with tempfile.TemporaryDirectory() as folder:
        for name, content in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
        done = subprocess.run([cli, *META, *arguments, "--json", "-", "--pdf", "report.pdf",
                               "--xlsx", "book.xlsx", "--save-layout", "saved.txt"],
                              cwd=folder, capture_output=True, timeout=120, env=environment())
        # Messages name the written files with the folder's path.
        def same_folder(text):
            return text.decode("utf-8", "replace").replace(folder, "FOLDER")
        document = json.loads(same_folder(done.stdout)) if done.stdout else None
        differing = {}
        if document:
            document.pop("version")
            provenance = document.get("provenance", {})
            provenance.pop("version", None)
            differing = {provenance.pop("qt_version", None): "QT_VERSION",
                         provenance.pop("evaluated_at", None): "EVALUATED_AT"}

        # The reports' section of data sources writes the Qt version and the time too.
        def same(value):
            if isinstance(value, str):
                for found, placeholder in differing.items():
                    if found:
                        value = value.replace(found, placeholder)
            return value
        return {
            "exit status": done.returncode,
            "messages": same_folder(done.stderr),
            "json": document,
            "pdf text": same(pdf_text(os.path.join(folder, "report.pdf"))),
            "workbook": workbook_cells(os.path.join(folder, "book.xlsx"), same),
            "saved layout": file_bytes(os.path.join(folder, "saved.txt")),
        }


class ToolkitsAgree(unittest.TestCase):
    def test_same_outcome_on_every_plate(self):
        validated = 0
        for name, files, arguments in runs():
            qt5 = outcome(CLIS["Qt 5"], files, arguments)
            qt6 = outcome(CLIS["Qt 6"], files, arguments)
            validated += qt5["exit status"] == 0
            for part in qt5:
                with self.subTest(run=name, part=part):
                    self.assertEqual(qt5[part], qt6[part])
        # The comparison is worth something only if the reports were written.
        self.assertGreater(validated, 10)

    def test_same_version(self):
        versions = [subprocess.run([cli, "--version"], capture_output=True, text=True).stdout
                    for cli in CLIS.values()]
        self.assertEqual(versions[0], versions[1])


if __name__ == "__main__":
    CLIS["Qt 5"], CLIS["Qt 6"] = sys.argv[1:3]
    missing = [toolkit for toolkit, cli in CLIS.items() if not os.access(cli, os.X_OK)]
    if missing:
        print("SKIP: no %s build of quintara-cli at %s; nothing to compare it with"
              % (missing[0], CLIS[missing[0]]))
        sys.exit(SKIPPED)
    print("comparing %s and %s" % (CLIS["Qt 5"], CLIS["Qt 6"]))
    unittest.main(argv=sys.argv[:1])
