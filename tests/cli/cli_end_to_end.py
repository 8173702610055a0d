"""Runs the built quintara-cli on small plate files and checks its JSON, files and exit statuses.

Usage: cli_end_to_end.py CLI, where CLI is the path of the quintara-cli executable.

Every run has no display and no platform variable, so the tool must choose the offscreen
platform itself.
"""

import datetime
import hashlib
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from openpyxl import load_workbook

CLI = None
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
LAYOUT_HEADER = "# Corvan Elisa Analysis Software; file_format: v2"
CHECK_DATA = "Please check the data loaded from file."

META = {"user_name": "Jürgen Ölmann", "plate_id": "P-17", "elisa_lot_number": "E 42",
        "tube_lot_number": "T 7", "run_date": "01.02.2026"}
META_ARGS = ["--user", META["user_name"], "--plate-id", META["plate_id"],
             "--elisa-lot", META["elisa_lot_number"], "--tube-lot", META["tube_lot_number"],
             "--run-date", META["run_date"]]

# The plate of the fixtures: standards S1 (A1-A4) and S2 (A5-A8), then "Sample 1" to "Sample 22"
# (NC, TB A, TB B, PC) cycling through these OD values and outcomes (result, NC, PC status).
STANDARD_ODS = [[1.875, 0.4375, 0.109375, 0.03125], [2.125, 0.5625, 0.140625, 0.046875]]
OUTCOMES = [
    ([0.1, 0.3, 0.1, 1.5], "Positive", "passed", "not relevant"),
    ([0.1, 0.2, 0.15, 1.0], "Negative", "passed", "passed"),
    ([0.1, 0.2, 0.15, 0.3], "Indeterminate", "passed", "not passed"),
    ([4.5, 0.2, 0.15, 1.0], "Indeterminate", "not passed", "not relevant"),
]
SAMPLES = 22


def expected_wells():
    """(well, name, type, OD, result) of the 96 wells, row by row."""
    groups = [("S%d" % (s + 1), ["S1", "S2", "S3", "S4"], STANDARD_ODS[s], "Not Evaluated")
              for s in range(2)]
    for sample in range(1, SAMPLES + 1):
        ods, result, _, _ = OUTCOMES[(sample - 1) % 4]
        groups.append(("Sample %d" % sample, ["NC", "TB A", "TB B", "PC"], ods, result))
    wells = []
    for name, types, ods, result in groups:
        for well_type, od in zip(types, ods):
            index = len(wells)
            wells.append(("ABCDEFGH"[index // 12] + str(index % 12 + 1), name, well_type, od,
                          result))
    return wells


def headless_environment():
    env = dict(os.environ)
    for name in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_QUICK_BACKEND"):
        env.pop(name, None)
    env["LC_ALL"] = "C.UTF-8"
    return env


def run(*args):
    return subprocess.run([CLI, *args], capture_output=True, text=True, timeout=120,
                          env=headless_environment())


def strict_json(text):
    """Parses JSON that must not hold NaN or Infinity, which are no JSON."""
    def refuse(constant):
        raise ValueError("not JSON: " + constant)
    return json.loads(text, parse_constant=refuse)


def data(name):
    return os.path.join(DATA, name)


class Folder(unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory()
        self.folder = self._folder.name

    def tearDown(self):
        self._folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder, name)


class PlateResults(unittest.TestCase):
    def assert_full_plate(self, doc):
        self.assertEqual(doc["version"], "2.7.0")
        self.assertEqual(doc["meta"], META)
        self.assertEqual(doc["flags"], {"meta_data_validated": True,
                                        "plate_layout_validated": True,
                                        "values_validated": True})
        self.assertEqual((doc["plate_layout_message"], doc["values_message"]), ("", ""))
        self.assertEqual(doc["messages"], [CHECK_DATA, CHECK_DATA])
        wells = [(w["well"], w["name"], w["type"], w["od_value"], w["test_result"])
                 for w in doc["wells"]]
        self.assertEqual(wells, expected_wells())
        self.assert_standards(doc["standards"])
        curve = doc["reference_curve"]
        # Means 2, 0.5, 0.125 at 4, 1, 0.25 IU/ml: ln(mean OD) = ln 0.5 + ln(IU/ml).
        self.assertEqual(len(curve["points"]), 3)
        for (x, y), iu in zip(curve["points"], [4, 1, 0.25]):
            self.assertAlmostEqual(x, math.log(iu), places=12)
            self.assertAlmostEqual(y, math.log(iu / 2), places=12)
        self.assertAlmostEqual(curve["beta_0"], math.log(0.5), places=12)
        self.assertAlmostEqual(curve["beta_1"], 1, places=12)
        self.assertAlmostEqual(curve["rho"], 1, places=12)
        self.assertEqual([len(p) for p in curve["line"]], [2, 2])
        self.assert_tests(doc["tests"], curve["beta_0"], curve["beta_1"])

    def assert_standards(self, standards):
        self.assertEqual([s["level"] for s in standards], ["S1", "S2", "S3", "S4"])
        for level, standard in enumerate(standards):
            ods = [STANDARD_ODS[0][level], STANDARD_ODS[1][level]]
            # Binary fractions: the statistics are exact.
            self.assertEqual(standard["statistics"]["mean"], sum(ods) / 2)
            self.assertEqual(standard["statistics"]["range"], max(ods) - min(ods))
            self.assertTrue(standard["criteria"])
            for criterion in standard["criteria"]:
                self.assertTrue(criterion["passed"], criterion)
        self.assertEqual(standards[0]["criteria"][0],
                         {"statistic": "mean", "comparison": "> 0.60", "value": 2,
                          "passed": True})

    def assert_tests(self, tests, beta_0, beta_1):
        self.assertEqual([t["name"] for t in tests],
                         ["Sample %d" % s for s in range(1, SAMPLES + 1)])
        for sample, test in enumerate(tests, start=1):
            ods, result, nc_status, pc_status = OUTCOMES[(sample - 1) % 4]
            self.assertEqual((test["result"], test["nc_status"], test["pc_status"]),
                             (result, nc_status, pc_status), test["name"])
            # The same formula on the same C library: equal only if every number in the JSON
            # reads back as the very double the program held.
            for key, od in zip(["nc_iu", "tb_a_iu", "tb_b_iu", "pc_iu"], ods):
                self.assertEqual(test[key], math.exp((math.log(od) - beta_0) / beta_1),
                                 (test["name"], key))


class ReaderExports(PlateResults):
    def test_layout_and_each_reader_export_give_the_plate_results(self):
        cases = [
            ("--ds2", "ds2_german.csv", None),
            ("--revel", "revel.csv", None),
            ("--erba", "erba.csv", None),
            ("--od", "ds2_german.csv", "DS2"),
            ("--od", "ds2_english.csv", "DS2"),
            ("--od", "revel.csv", "Revel"),
            ("--od", "erba.csv", "Erba"),
        ]
        for option, name, detected in cases:
            with self.subTest(option=option, file=name):
                result = run(*META_ARGS, "--layout", data("layout.txt"), option, data(name),
                             "--json", "-")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assert_full_plate(strict_json(result.stdout))
                note = "reading %s in the %s format" % (data(name), detected)
                self.assertEqual(note in result.stderr, detected is not None, result.stderr)

    def test_a_number_that_is_not_finite_is_null(self):
        # A negative OD has no concentration.
        with tempfile.TemporaryDirectory() as folder:
            export = os.path.join(folder, "negative.csv")
            with open(data("ds2_english.csv")) as source, open(export, "w") as target:
                target.write(source.read().replace("\nA10;Sample 1;0.3\n",
                                                   "\nA10;Sample 1;-0.3\n"))
            result = run(*META_ARGS, "--layout", data("layout.txt"), "--ds2", export,
                         "--json", "-")
        self.assertEqual(result.returncode, 0, result.stderr)
        doc = strict_json(result.stdout)
        self.assertEqual(doc["wells"][9]["od_value"], -0.3)
        self.assertIsNone(doc["tests"][0]["tb_a_iu"])
        self.assertIsNotNone(doc["tests"][0]["tb_b_iu"])

    def test_run_date_defaults_to_today(self):
        before = datetime.date.today()
        result = run("--user", "u", "--plate-id", "p", "--elisa-lot", "e", "--tube-lot", "t",
                     "--json", "-")
        after = datetime.date.today()
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(strict_json(result.stdout)["meta"]["run_date"],
                      {before.strftime("%d.%m.%Y"), after.strftime("%d.%m.%Y")})


class ExitStatus(Folder):
    def test_exit_status_tells_the_outcome(self):
        cases = [
            # (case, input options, status, what stderr shows)
            ("validated", ["--layout", data("layout.txt"), "--erba", data("erba.csv")], 0,
             None),
            ("no OD values", ["--layout", data("layout.txt")], 1, "values_message"),
            ("layout breaks a rule",
             ["--layout", data("broken_layout.txt"), "--erba", data("erba.csv")], 1,
             "plate_layout_message"),
            # The layout's own OD values must not pass for the export's.
            ("export without its section", ["--layout", data("layout.txt"),
                                            "--ds2", data("unknown.csv")], 2,
             "Data section not found"),
            ("layout file missing", ["--layout", data("missing.txt")], 2,
             "Failed to open file!"),
            ("export unreadable", ["--layout", data("layout.txt"), "--ds2", "/proc/self/mem"], 2,
             "Error reading the file: "),
        ]
        for case, inputs, status, shown in cases:
            with self.subTest(case):
                if "/proc/self/mem" in inputs and not os.access("/proc/self/mem", os.R_OK):
                    self.skipTest("no /proc/self/mem to fail reading from")
                json_file = self.path(case + ".json")
                result = run(*META_ARGS, *inputs, "--json", json_file)
                self.assertEqual(result.returncode, status, result.stderr)
                if status == 2:
                    # A run whose input could not be read gives no results at all.
                    self.assertFalse(os.path.exists(json_file))
                    self.assertIn(shown, result.stderr)
                    continue
                with open(json_file, encoding="utf-8") as f:
                    doc = strict_json(f.read())
                self.assertEqual(doc["flags"]["values_validated"], status == 0)
                if shown:
                    self.assertTrue(doc[shown])
                    self.assertIn(doc[shown], result.stderr)

    def test_results_are_not_given_out_unless_the_values_validated(self):
        # A saved layout carries valid OD values; the export then replaces them with none.
        layout = self.path("with_values.txt")
        saved = run(*META_ARGS, "--layout", data("layout.txt"), "--erba", data("erba.csv"),
                    "--save-layout", layout)
        self.assertEqual(saved.returncode, 0, saved.stderr)
        empty_export = self.path("empty_export.csv")
        with open(empty_export, "w", encoding="utf-8") as f:
            f.write("Well Positions;Sample Id;Final Results;\n")
        result = run(*META_ARGS, "--layout", layout, "--ds2", empty_export, "--json", "-")
        self.assertEqual(result.returncode, 1, result.stderr)
        doc = strict_json(result.stdout)
        self.assertEqual(doc["flags"]["values_validated"], False)
        self.assertEqual({w["test_result"] for w in doc["wells"]}, {"Not Evaluated"})
        self.assertEqual(doc["tests"], [])
        self.assertEqual(doc["reference_curve"],
                         {"points": [], "beta_0": None, "beta_1": None, "rho": None,
                          "line": [[None, None], [None, None]]})
        for standard in doc["standards"]:
            self.assertEqual(set(standard["statistics"].values()), {None})
            self.assertEqual({(c["value"], c["passed"]) for c in standard["criteria"]},
                             {(None, False)})


class CommandLine(Folder):
    def test_usage_errors(self):
        full = ["--user", "u", "--plate-id", "p", "--elisa-lot", "e", "--tube-lot", "t"]
        cases = [
            ("required option missing", full[2:], "missing --user"),
            ("empty meta data", ["--user", "", *full[2:]], "--user needs a value"),
            ("option twice", [*full, "--tube-lot", "t2"], "--tube-lot is given more than once"),
            ("run date of another form", [*full, "--run-date", "2026-02-01"], "dd.MM.yyyy"),
            ("year starting with 0", [*full, "--run-date", "01.02.0999"], "dd.MM.yyyy"),
            ("no such day", [*full, "--run-date", "31.02.2026"], "\"31.02.2026\""),
            ("no such month", [*full, "--run-date", "99.99.9999"], "\"99.99.9999\""),
            ("two readers", [*full, "--ds2", data("ds2_german.csv"), "--erba", data("erba.csv")],
             "only one of"),
            ("unknown option", [*full, "--verbose"], "verbose"),
            ("value missing", [*full, "--pdf"], "--pdf"),
            ("argument without option", [*full, "plate.txt"], "plate.txt"),
            ("export of no known reader", [*full, "--od", data("unknown.csv")],
             "is no DS2, Revel or Erba export"),
        ]
        for case, args, error in cases:
            with self.subTest(case):
                layout = self.path("saved.txt")
                result = run(*args, "--save-layout", layout)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertTrue(result.stderr.startswith("quintara-cli: "), result.stderr)
                self.assertIn(error, result.stderr)
                self.assertIn("Usage: quintara-cli --user TEXT", result.stderr)
                # Nothing is done on a usage error.
                self.assertFalse(os.path.exists(layout))

    def test_help_and_version_go_to_standard_output(self):
        for option, expected in [("--help", "Usage: quintara-cli --user TEXT"),
                                 ("--version", "quintara-cli 2.7.0\n")]:
            with self.subTest(option):
                result = run(option)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, "")
                self.assertTrue(result.stdout.startswith(expected), result.stdout)


def run_pdftotext(pdf):
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout


def chart_colours(pdf, folder):
    """Counts the red (points) and blue (line) pixels of the 500 x 500 image in the PDF."""
    listing = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True,
                             check=True).stdout
    pages = [int(line.split()[0]) for line in listing.splitlines()[2:]
             if line.split()[3:5] == ["500", "500"]]
    if len(pages) != 1:
        return None
    prefix = os.path.join(folder, "chart")
    subprocess.run(["pdfimages", "-f", str(pages[0]), "-l", str(pages[0]), pdf, prefix],
                   check=True)
    with open(prefix + "-000.ppm", "rb") as f:
        magic, size, depth, pixels = f.read().split(b"\n", 3)
    assert magic == b"P6" and size == b"500 500" and depth == b"255"
    triples = [pixels[i:i + 3] for i in range(0, len(pixels), 3)]
    red = sum(1 for r, g, b in triples if r > 200 and g < 80 and b < 80)
    blue = sum(1 for r, g, b in triples if r < 80 and g < 80 and b > 150)
    return red, blue


@unittest.skipUnless(shutil.which("pdftotext") and shutil.which("pdfimages"),
                     "needs poppler-utils")
class Outputs(Folder):
    def test_pdf_report_and_workbook(self):
        pdf, xlsx, json_file = self.path("r.pdf"), self.path("r.xlsx"), self.path("r.json")
        result = run(*META_ARGS, "--layout", data("layout.txt"), "--revel", data("revel.csv"),
                     "--pdf", pdf, "--xlsx", xlsx, "--json", json_file)
        self.assertEqual(result.returncode, 0, result.stderr)

        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True)
        self.assertIn("Page size:", info.stdout)
        text = run_pdftotext(pdf)
        for expected in ["Result Report", "Sample 22", "Indeterminate", "Plate ID: P-17"]:
            self.assertIn(expected, text)
        red, blue = chart_colours(pdf, self.folder)
        self.assertGreater(red, 100, "no points in the chart")
        self.assertGreater(blue, 100, "no line in the chart")

        book = load_workbook(xlsx)
        self.assertEqual(book.sheetnames,
                         ["Quintara Results", "Standard Reference Curve", "Data Sources"])
        cells = {c for row in book["Quintara Results"].iter_rows(values_only=True) for c in row}
        self.assertTrue({"Sample 22", "Positive", "P-17"} <= cells)

        with open(json_file, encoding="utf-8") as f:
            self.assertEqual(strict_json(f.read())["messages"],
                             [CHECK_DATA, CHECK_DATA, "PDF report saved."])
        self.assertIn("PDF report saved.", result.stderr)

    def test_reports_need_validated_values(self):
        pdf, xlsx = self.path("r.pdf"), self.path("r.xlsx")
        result = run(*META_ARGS, "--layout", data("layout.txt"), "--pdf", pdf, "--xlsx", xlsx)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertFalse(os.path.exists(pdf))
        self.assertFalse(os.path.exists(xlsx))
        self.assertIn("PDF report not written", result.stderr)
        self.assertIn("workbook not written", result.stderr)

    def test_an_output_that_cannot_be_written_fails_the_run(self):
        missing = os.path.join(self.folder, "no such folder")
        for option in ["--pdf", "--xlsx", "--save-layout", "--json"]:
            with self.subTest(option):
                json_file = self.path(option[2:] + ".json")
                others = [] if option == "--json" else ["--json", json_file]
                result = run(*META_ARGS, "--layout", data("layout.txt"),
                             "--erba", data("erba.csv"),
                             option, os.path.join(missing, "out"), *others)
                self.assertEqual(result.returncode, 2, result.stderr)
                # The other outputs are still written.
                self.assertEqual(os.path.exists(json_file), option != "--json")

    def test_json_to_a_device_is_written_in_place(self):
        if not os.path.exists("/dev/stdout"):
            self.skipTest("no /dev/stdout")
        result = run(*META_ARGS, "--json", "/dev/stdout")
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(strict_json(result.stdout)["meta"], META)

    def test_every_output_to_a_pipe_is_written_in_place(self):
        if not os.path.exists("/dev/stdout"):
            self.skipTest("no /dev/stdout")
        starts = {"--pdf": b"%PDF-", "--xlsx": b"PK", "--json": b"{",
                  "--save-layout": LAYOUT_HEADER.encode()}
        for option, start in starts.items():
            with self.subTest(option):
                result = subprocess.run(
                    [CLI, *META_ARGS, "--layout", data("layout.txt"), "--erba", data("erba.csv"),
                     option, "/dev/stdout"],
                    capture_output=True, timeout=120, env=headless_environment())
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(result.stdout.startswith(start), result.stdout[:40])


def sha256_of(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


@unittest.skipUnless(shutil.which("pdftotext"), "needs poppler-utils")
class Provenance(Folder):
    def test_every_output_names_the_files_and_their_sha256(self):
        pdf, xlsx, json_file = self.path("r.pdf"), self.path("r.xlsx"), self.path("r.json")
        # A name with a quote, a ";" and a line break.
        export = self.path('ds2 "7";\nA.csv')
        shutil.copyfile(data("ds2_german.csv"), export)
        result = run(*META_ARGS, "--layout", data("layout.txt"), "--ds2", export,
                     "--pdf", pdf, "--xlsx", xlsx, "--json", json_file)
        self.assertEqual(result.returncode, 0, result.stderr)
        layout_hash, export_hash = sha256_of(data("layout.txt")), sha256_of(export)

        with open(json_file, encoding="utf-8") as f:
            doc = strict_json(f.read())
        provenance = doc["provenance"]
        self.assertEqual((provenance["program"], provenance["version"]),
                         ("Quintara®TB/LTBI Analysis Software", "2.7.0"))
        self.assertRegex(provenance["evaluated_at"],
                         r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d)$")
        self.assertEqual(provenance["layout"],
                         {"file": {"format": "plate layout", "name": "layout.txt",
                                   "sha256": layout_hash},
                          "wells_changed_by_hand": 0})
        self.assertEqual(provenance["od_sources"],
                         [{"source": "reader_file",
                           "file": {"format": "DS2", "name": os.path.basename(export),
                                    "sha256": export_hash},
                           "wells": 96}])
        self.assertEqual(provenance["hand_entries"], [])
        self.assertEqual({w["od_source"] for w in doc["wells"]}, {"reader_file"})

        shown = 'DS2 export "ds2 "7";<U+000A>A.csv": 96 wells'
        text = " ".join(run_pdftotext(pdf).split())
        for expected in ["Data sources", shown, "SHA-256 " + layout_hash,
                         "SHA-256 " + export_hash, "OD values typed or pasted by hand None"]:
            self.assertIn(expected, text)
        cells = [c for row in load_workbook(xlsx)["Data Sources"].iter_rows(values_only=True)
                 for c in row]
        for expected in [shown, layout_hash, export_hash]:
            self.assertIn(expected, cells)


class LayoutRoundTrip(Folder, PlateResults):
    def test_saved_layout_gives_the_same_run(self):
        layout, first = self.path("saved.txt"), self.path("first.json")
        result = run(*META_ARGS, "--layout", data("layout.txt"), "--ds2", data("ds2_german.csv"),
                     "--save-layout", layout, "--json", first)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(layout, encoding="utf-8") as f:
            self.assertEqual(f.readline().rstrip("\n"), LAYOUT_HEADER)

        again = run(*META_ARGS, "--layout", layout, "--json", "-")
        self.assertEqual(again.returncode, 0, again.stderr)
        reloaded = strict_json(again.stdout)
        self.assertEqual(reloaded["messages"], [CHECK_DATA])
        reloaded["messages"] = [CHECK_DATA, CHECK_DATA]
        self.assert_full_plate(reloaded)
        with open(first, encoding="utf-8") as f:
            saved = strict_json(f.read())
        self.assertEqual(saved["messages"][-1], "Plate Layout written to %s." % layout)
        # The same values, now from the layout file.
        for doc, source in [(saved, "reader_file"), (reloaded, "layout_file")]:
            self.assertEqual({w.pop("od_source") for w in doc["wells"]}, {source})
        for key in ["wells", "standards", "reference_curve", "tests"]:
            self.assertEqual(reloaded[key], saved[key], key)


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main()
