"""Reads the workbook of a 22-sample plate and its data sources back with openpyxl, a reader
independent of the writer.

Usage: xlsx_round_trip.py WRITER, where WRITER writes the fixture workbook to the path it is given.
"""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

from openpyxl import load_workbook
from openpyxl.chart import ScatterChart
from openpyxl.chartsheet import Chartsheet
from openpyxl.styles.colors import COLOR_INDEX
from openpyxl.worksheet.worksheet import Worksheet

WRITER = None
RESULTS = "Quintara Results"
CHART = "Standard Reference Curve"
SOURCES = "Data Sources"
NS = {
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
}


def palette_rgb(color_index):
    # openpyxl's indexed colours start with eight fixed entries before the 56-colour palette.
    return COLOR_INDEX[color_index + 7][-6:]


def font_rgb(cell):
    return cell.font.color.rgb[-6:]


class RoundTrip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.folder.name, "plate.xlsx")
        subprocess.run([WRITER, cls.path], check=True)
        cls.book = load_workbook(cls.path)
        cls.sheet = cls.book[RESULTS]
        with zipfile.ZipFile(cls.path) as archive:
            charts = [n for n in archive.namelist() if n.startswith("xl/charts/chart")]
            cls.chart_xml = [ET.fromstring(archive.read(n)) for n in charts]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_sheets_in_order_without_an_empty_default_sheet(self):
        self.assertEqual(self.book.sheetnames, [RESULTS, CHART, SOURCES])
        self.assertIsInstance(self.book[RESULTS], Worksheet)
        self.assertIsInstance(self.book[CHART], Chartsheet)
        self.assertIsInstance(self.book[SOURCES], Worksheet)

    def test_data_sources(self):
        s = self.book[SOURCES]
        self.assertEqual(s["A1"].value, "Data sources")
        self.assertTrue(s["A1"].font.b)
        self.assertEqual(s["A1"].font.sz, 14)
        rows = [list(row) for row in s.iter_rows(min_row=3, values_only=True)]
        hash_of_ds2 = "0123456789abcdef" * 4
        self.assertEqual(rows, [
            ["Program", "Quintara®TB/LTBI Analysis Software 2.7.0", None, None, None],
            ["Qt version", "5.15.2", None, None, None],
            ["Time of evaluation", "2026-02-01T14:05:09+01:00", None, None, None],
            ["Plate layout", 'Plate layout file "layout "7";A.txt"', None, None, None],
            ["SHA-256", "a" * 64, None, None, None],
            [None, "Changed by hand after the load: 1 well", None, None, None],
            ["OD values", 'DS2 export "plate.csv": 93 wells', None, None, None],
            ["SHA-256", hash_of_ds2, None, None, None],
            [None, "Typed in the OD field: 1 well", None, None, None],
            [None, "Pasted from the clipboard: 2 wells", None, None, None],
            [None, None, None, None, None],
            ["OD values typed or pasted by hand", None, None, None, None],
            ["Well", "Sample", "Entered", "OD value used", "Imported OD value replaced"],
            ["A1", "S1", "pasted", 1.9, 1.875],
            ["A2", "S1", "pasted", 0.45, None],
            ["B2", "Sample 2", "typed", 0.25, 0.2],
        ])
        # Labels are bold, the details of a line are not.
        self.assertTrue(s["A3"].font.b)
        self.assertFalse(s["A7"].font.b)
        self.assertTrue(all(s.cell(15, column).font.b for column in range(1, 6)))

    def test_cells(self):
        s = self.sheet
        self.assertEqual(s["A1"].value, "Quintara®TB/LTBI Results")
        self.assertTrue(s["A1"].font.b)
        self.assertEqual(s["A1"].font.sz, 18)
        self.assertEqual(s["B4"].value, "0042/A")
        self.assertEqual(s["A15"].value, "R")
        self.assertEqual(s["B15"].value, 1)
        self.assertEqual(s["C15"].value, "> 0.98")
        self.assertEqual(s["A25"].value, "SampleID")
        # The last of 22 blocks ends at row 134; nothing follows it.
        self.assertEqual(s["A131"].value, "Sample 22")
        self.assertEqual(s["B134"].value, "PC")
        self.assertEqual(s.max_row, 134)
        # Sample 5 had a negative TB A reading; the file has no number for NaN.
        self.assertEqual(s["C47"].value, "nan")
        self.assertEqual(s["D47"].value, "nan")
        self.assertEqual(s["C48"].value, 0.21)

    def test_number_format_of_the_coefficient_of_variation(self):
        self.assertEqual(self.sheet["B11"].value, 0.0523)
        self.assertEqual(self.sheet["B11"].number_format, "###%")
        self.assertEqual(self.sheet["B10"].number_format, "General")

    def test_font_colours_come_from_the_default_palette(self):
        s = self.sheet
        cases = [("D10", 10), ("D12", 3), ("G26", 3), ("G31", 10), ("G39", 12), ("F36", 3),
                 ("F26", 1)]
        for cell, index in cases:
            with self.subTest(cell=cell):
                self.assertEqual(font_rgb(s[cell]), palette_rgb(index))

    def test_columns_are_wide_enough_for_their_text(self):
        for sheet in [self.sheet, self.book[SOURCES]]:
            longest = {}
            for row in sheet.iter_rows():
                for cell in row:
                    if isinstance(cell.value, str):
                        longest[cell.column_letter] = max(longest.get(cell.column_letter, 0),
                                                          len(cell.value))
            for letter, length in longest.items():
                with self.subTest(sheet=sheet.title, column=letter):
                    self.assertGreaterEqual(sheet.column_dimensions[letter].width, length)

    def test_chart_sheet_holds_two_scatter_series_bound_to_the_cells(self):
        charts = self.book[CHART]._charts
        self.assertEqual(len(charts), 1)
        chart = charts[0]
        self.assertIsInstance(chart, ScatterChart)
        names = [series.tx.v for series in chart.series]
        x = [series.xVal.numRef.f for series in chart.series]
        y = [series.yVal.numRef.f for series in chart.series]
        self.assertEqual(names, ["Standard Curve", "Values"])
        self.assertEqual(x, ["'Quintara Results'!$B$21:$B$22", "'Quintara Results'!$B$18:$B$20"])
        self.assertEqual(y, ["'Quintara Results'!$C$21:$C$22", "'Quintara Results'!$C$18:$C$20"])

    def test_series_styles_and_axis_titles(self):
        # openpyxl reads a marker symbol "none" as absent, so the chart part is read directly.
        self.assertEqual(len(self.chart_xml), 1)
        root = self.chart_xml[0]
        line, values = root.findall(".//c:scatterChart/c:ser", NS)
        self.assertEqual(line.find("c:marker/c:symbol", NS).get("val"), "none")
        self.assertIsNone(line.find("c:spPr/a:ln/a:noFill", NS))
        self.assertIsNotNone(values.find("c:spPr/a:ln/a:noFill", NS))
        self.assertIsNone(values.find("c:marker/c:symbol[@val='none']", NS))
        titles = ["".join(t.itertext()) for t in root.findall(".//c:valAx/c:title", NS)]
        self.assertEqual(titles, ["Ln(IU/ml)", "Ln(mean OD)"])

    def test_axes_take_in_every_point(self):
        scales = [(float(axis.find("c:scaling/c:min", NS).get("val")),
                   float(axis.find("c:scaling/c:max", NS).get("val")))
                  for axis in self.chart_xml[0].findall(".//c:valAx", NS)]
        self.assertEqual(scales, [(-2.0, 3.0), (-2.0, 2.0)])
        units = [float(axis.find("c:majorUnit", NS).get("val"))
                 for axis in self.chart_xml[0].findall(".//c:valAx", NS)]
        self.assertEqual(units, [1.0, 1.0])


if __name__ == "__main__":
    WRITER = sys.argv.pop(1)
    unittest.main()
