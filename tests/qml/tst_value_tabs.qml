import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/Files.js" as Files

TestCase {
    id: testCase
    name: "ValueTabs"
    when: windowShown

    property var window: null

    readonly property int nameRole: 256
    readonly property int odRole: 257
    readonly property int typeRole: 258

    // Two standards, then four samples along the rows, four wells each: Sample 1 is positive,
    // Sample 2 negative, Sample 3 indeterminate (PC too low), Sample 4 indeterminate (NC too
    // high). The standards' means keep all three curve points inside the chart's axes.
    readonly property var odRows: [
        [1.52, 0.53, 0.17, 0.05, 1.68, 0.57, 0.19, 0.06, 0.1, 0.3, 0.1, 1.5],
        [0.1, 0.2, 0.15, 1.0, 0.1, 0.2, 0.15, 0.3, 4.5, 0.2, 0.15, 1.0]
    ]
    readonly property var samples: ["Sample 1", "Sample 2", "Sample 3", "Sample 4"]

    function child(name, parent) {
        var root = parent || window.contentItem
        var item = findChild(root, name) || (parent ? null : findChild(window, name))
        verify(item !== null, "no item named " + name)
        return item
    }

    function tabEnabled() {
        var bar = child("tabBar")
        var enabled = []
        for (var i = 0; i < bar.count; ++i)
            enabled.push(bar.itemAt(i).enabled)
        return enabled
    }

    function storedOd(row) {
        return plate_model.data(plate_model.index(row, 0), odRole)
    }

    function setWell(row, type, name, od) {
        var index = plate_model.index(row, 0)
        plate_model.setData(index, type, typeRole)
        plate_model.setData(index, name, nameRole)
        plate_model.setData(index, od, odRole)
    }

    // The plate of odRows laid out and validated in code, for the cases after the main road.
    function startValidRun() {
        plate_list.reset("user", "P-17", "E42", "T7", "01.02.2026")
        var standard = ["S1", "S2", "S3", "S4"]
        var sample = ["NC", "TB A", "TB B", "PC"]
        for (var row = 0; row < 24; ++row) {
            var group = Math.floor(row / 4)
            var od = odRows[Math.floor(row / 12)][row % 12]
            if (group < 2)
                setWell(row, standard[row % 4], "Standard", od)
            else
                setWell(row, sample[row % 4], samples[group - 2], od)
        }
        plate_list.validate()
        verify(plate_list.values_validated, plate_list.values_message)
    }

    function clipboardText() {
        // A spreadsheet ends its copy with a line break.
        return odRows.map(function (cells) { return cells.join("\t") }).join("\n") + "\n"
    }

    function type(field, text) {
        field.insert(field.length, text)
    }

    function typeAndLeave(field, text) {
        mouseClick(field)
        verify(field.activeFocus)
        field.remove(0, field.length)
        field.insert(0, text)
        keyClick(Qt.Key_Return)
    }

    // Opens the list and clicks the item, as a user would.
    function choose(combo, item) {
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        var delegate = combo.popup.contentItem.itemAtIndex(item)
        verify(delegate, "no list item " + item)
        mouseClick(delegate)
        tryCompare(combo.popup, "visible", false)
    }

    function showTab(index) {
        child("tabBar").currentIndex = index
        waitForRendering(window.contentItem)
    }

    function compareChart(chart) {
        var points = chart.series("Values")
        compare(points.count, 3)
        var expected = [[plate_list.reference_curve_p1_x, plate_list.reference_curve_p1_y],
                        [plate_list.reference_curve_p2_x, plate_list.reference_curve_p2_y],
                        [plate_list.reference_curve_p3_x, plate_list.reference_curve_p3_y]]
        for (var i = 0; i < 3; ++i) {
            var point = points.at(i)
            compare([point.x, point.y], expected[i], "point " + i)
            verify(point.x >= -2 && point.x <= 2 && point.y >= -2 && point.y <= 2,
                   "point " + i + " lies outside the axes")
        }
        var line = chart.series("Standard Curve")
        compare(line.count, 2)
        compare([line.at(0).x, line.at(0).y, line.at(1).x, line.at(1).y],
                [plate_list.reference_line_p1_x, plate_list.reference_line_p1_y,
                 plate_list.reference_line_p2_x, plate_list.reference_line_p2_y])
    }

    // Clicks "Save PDF Report" and waits for the dialog that the waiting popup announces.
    function openPdfDialog() {
        mouseClick(child("savePdfButton"))
        var dialog = child("pdfDialog")
        verify(child("popup").visible)
        compare(child("popup_label").text, "Generating PDF report...")
        verify(!dialog.visible, "the dialog opened before the waiting popup was drawn")
        tryCompare(dialog, "visible", true)
        return dialog
    }

    SignalSpy {
        id: popupSpy
        target: plate_list
        signalName: "popup_message"
    }

    function initTestCase() {
        warning_guard.install()
    }

    function init() {
        plate_list.reset()
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = createTemporaryObject(component, null)
        verify(window)
        window.width = 1280
        window.height = 720
        plate_list.popup_message.connect(window.showPopup)
        popupSpy.clear()
        waitForRendering(window.contentItem)
    }

    function cleanup() {
        plate_list.popup_message.disconnect(window.showPopup)
    }

    function test_main_road() {
        type(child("userName"), "A. Weber")
        type(child("plateID"), "P-17")
        type(child("elisaLotNumber"), "E42")
        type(child("tubeLotNumber"), "T7")
        mouseClick(child("startButton"))
        verify(plate_list.meta_data_validated)
        mouseClick(child("nextButton"))

        mouseClick(child("horizontalLayout"))
        // The mode's groups are made now and laid out with the next frame.
        waitForRendering(window.contentItem)
        choose(child("groupSelector", child("horizontalGroup0")), 2)
        choose(child("groupSelector", child("horizontalGroup1")), 2)
        for (var s = 0; s < samples.length; ++s) {
            var group = child("horizontalGroup" + (s + 2))
            choose(child("groupSelector", group), 1)
            typeAndLeave(child("groupName", group), samples[s])
        }
        mouseClick(child("validateLayoutButton"))
        verify(plate_list.plate_layout_validated, plate_list.plate_layout_message)
        mouseClick(child("nextButton"))
        compare(child("tabBar").currentIndex, 2)

        test_host.set_clipboard_text(clipboardText())
        mouseClick(child("pasteButton"))
        compare(child("odField0").text, "1.52")
        compare(child("odField23").text, "1")
        compare(storedOd(20), 4.5)
        verify(!plate_list.values_validated)
        verify(!child("nextButton").enabled)
        mouseClick(child("validateValuesButton"))
        verify(plate_list.values_validated, plate_list.values_message)
        verify(!child("validateValuesButton").enabled)
        mouseClick(child("nextButton"))

        compare(child("tabBar").currentIndex, 3)
        compare(child("formulaLabel").text.split("\n"),
                ["Formula: ln(y) = a x ln(x) + b", "a = 0.7880", "b = -0.6142", "ρ = 0.9999"])
        compareChart(child("standardCurveChart"))
        compareChart(child("reportChart"))
        mouseClick(child("nextButton"))

        compare(child("tabBar").currentIndex, 4)
        verify(!child("nextButton").enabled)
        var colours = [[0, plate_list.test_result_color_not_evaluated],
                       [8, plate_list.test_result_color_positive],
                       [11, plate_list.test_result_color_positive],
                       [12, plate_list.test_result_color_negative],
                       [16, plate_list.test_result_color_indeterminate],
                       [23, plate_list.test_result_color_indeterminate],
                       [24, plate_list.test_result_color_not_evaluated]]
        for (var c = 0; c < colours.length; ++c) {
            var well = child("resultWell" + colours[c][0])
            verify(Qt.colorEqual(well.well_color, colours[c][1]),
                   "colour of model row " + colours[c][0] + ": " + well.well_color)
        }

        // Accepting the dialog hands its file to the panel: the test does the same.
        var report = test_host.scratch_file("main-road.pdf")
        openPdfDialog().close()
        child("testResultsPanel").saveReportTo(report)
        tryCompare(child("popup_label"), "text", "PDF report saved.", 10000)
        compare(test_host.opened_files().slice(-1)[0], report.toString().replace("file://", ""))
        var text = test_host.pdf_text(report)
        var results = [/Sample 1\s+NC.*Positive/, /Sample 2\s+NC.*Negative/,
                       /Sample 3\s+NC.*Indeterminate/, /Sample 4\s+NC.*Indeterminate/,
                       /Plate ID:\s+P-17/]
        for (var r = 0; r < results.length; ++r)
            verify(results[r].test(text), "the report holds no line matching " + results[r])
        // The hidden chart's size, whatever the window's: the report's first picture.
        compare(test_host.pdf_image_sizes(report)[0], "500x500")

        child("popup").close()
        tryCompare(child("popup"), "visible", false)
        mouseClick(child("exportExcelButton"))
        compare(child("popup_label").text, "Generating Excel export...")
        tryCompare(child("popup_label"), "text", "Excel export done.", 10000)
        var workbook = test_host.opened_files().slice(-1)[0]
        verify(/quintara-P-17-.*\.xlsx$/.test(workbook), workbook)
        verify(test_host.exists(workbook))
        test_host.remove(workbook)
    }

    function test_od_field_stores_only_acceptable_values_data() {
        return [
            { tag: "ten is the top", text: "10", stored: 10, shown: "10", told: "" },
            { tag: "above ten", text: "10.5", stored: 0.25, shown: "0.25",
              told: "C7: 10.5 is not an OD between 0 and 10; the value 0.25 was kept." },
            { tag: "decimal point", text: "0.512", stored: 0.512, shown: "0.512", told: "" },
            { tag: "decimal comma", text: "0,5", stored: 0.25, shown: "0.25",
              told: "C7: 0,5 is not an OD between 0 and 10 (use a decimal point); the value 0.25 "
                    + "was kept." },
            { tag: "emptied", text: "", stored: 0.25, shown: "0.25",
              told: "C7: an empty field is not an OD; the value 0.25 was kept." }
        ]
    }

    // A field never shows a value other than the one in use: a refused entry is replaced by the
    // stored value when the edit ends, by Return or by leaving the field, and the user is told.
    function test_od_field_stores_only_acceptable_values(data) {
        var leaving = [false, true]
        for (var l = 0; l < leaving.length; ++l) {
            startValidRun()
            setWell(30, "", "", 0.25)
            plate_list.validate()
            showTab(2)
            var field = child("odField30")
            mouseClick(field)
            verify(field.activeFocus)
            field.remove(0, field.length)
            field.insert(0, data.text)
            if (leaving[l])
                mouseClick(child("odField31"))
            else
                keyClick(Qt.Key_Return)
            compare(storedOd(30), data.stored)
            compare(field.text, data.shown)
            verify(Qt.colorEqual(field.color, "black"), field.color)
            var tip = child("refusalTip")
            compare(tip.visible, data.told !== "")
            if (data.told !== "") {
                compare(tip.text, data.told)
                compare(tip.parent, field)
            }
            // Closed for good before the next window: Qt 5.15 leaks a little of a popup that is
            // destroyed during its exit transition.
            tip.close()
            tryCompare(tip, "visible", false)
        }
    }

    function test_od_values_show_whole_and_readable_data() {
        return [
            { tag: "four decimals", value: 0.5625, shown: "0.5625" },
            { tag: "six digits", value: 9.99999, shown: "9.99999" },
            { tag: "from a layout file", value: 1.23457, shown: "1.23457" },
            { tag: "tiny", value: 0.000012, shown: "0.000012" },
            { tag: "negative, from a reader", value: -0.0123, shown: "-0.0123" },
            { tag: "large, from a reader", value: 12345.6789, shown: "12345.7…" },
            { tag: "many decimals", value: 0.123456789012, shown: "0.12346…" },
            { tag: "huge", value: -1.23456789e21, shown: "-1e+21…" }
        ]
    }

    // At the smallest window every stored value shows from its first digit, at a readable size;
    // a value too long for any well shows its leading digits and an ellipsis, and whole while it
    // is edited.
    function test_od_values_show_whole_and_readable(data) {
        startValidRun()
        showTab(2)
        setWell(40, "", "", data.value)
        waitForRendering(window.contentItem)
        var field = child("odField40")
        var label = child("odShown", field)
        var shortened = data.shown !== String(data.value)
        compare(label.visible, shortened)
        var text = shortened ? label : field
        compare(text.text, data.shown)
        verify(field.font.pixelSize >= 9, "font of " + field.font.pixelSize + " px")
        var room = field.width - field.leftPadding - field.rightPadding
        verify(text.contentWidth <= room + 0.5, text.contentWidth + " px in " + room + " px")
        if (!shortened) {
            compare(field.cursorRectangle.x >= 0, true)
            verify(field.positionToRectangle(0).x >= 0, "the first digit is scrolled away")
        }
        mouseClick(field)
        verify(!label.visible)
        compare(field.text, String(data.value))
        verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding + 0.5)
        keyClick(Qt.Key_Escape)
    }

    // A full-plate reader export measures the wells the layout leaves unused.
    function test_empty_wells_to_zero() {
        startValidRun()
        showTab(2)
        var button = child("zeroEmptyWellsButton")
        verify(!button.enabled)
        setWell(40, "", "", 0.07)
        setWell(41, "", "", 0.09)
        verify(button.enabled)
        mouseClick(button)
        compare(storedOd(40), 0)
        compare(storedOd(41), 0)
        compare(storedOd(8), 0.1)
        verify(!button.enabled)
        mouseClick(child("validateValuesButton"))
        verify(plate_list.values_validated, plate_list.values_message)
    }

    // The mark of a well, in the overlay of the grid that holds the cell; null if it has none.
    function markerOf(cell, well) {
        var grid = cell.parent.parent
        return findChild(grid, "handEntryMarker" + well)
    }

    function sceneRect(item) {
        var corner = item.mapToItem(null, 0, 0)
        return Qt.rect(corner.x, corner.y, item.width, item.height)
    }

    function overlap(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width
                && a.y < b.y + b.height && b.y < a.y + a.height
    }

    // Whether a rectangle reaches into the marker's triangle, whose right angle lies at the top
    // right of its box.
    function reachesTriangle(box, rect) {
        if (!overlap(box, rect))
            return false
        var right = box.x + box.width
        return (right - Math.min(rect.x + rect.width, right)) + (Math.max(rect.y, box.y) - box.y)
                < box.width
    }

    // Values typed or pasted by hand are marked, beside the well's text; values from a file are
    // not. The smallest window has the smallest wells.
    function test_values_entered_by_hand_are_marked() {
        plate_list.reset("user", "P-17", "E42", "T7", "01.02.2026")
        plate_list.load_from_file(Qt.resolvedUrl("../cli/data/layout.txt"))
        plate_list.load_ds2_file(Qt.resolvedUrl("../cli/data/ds2_english.csv"))
        verify(plate_list.values_validated, plate_list.values_message)
        child("popup").close()
        tryCompare(child("popup"), "visible", false)
        showTab(2)
        typeAndLeave(child("odField9"), "0.35")
        test_host.set_clipboard_text("1.9\n")
        mouseClick(child("pasteButton"))
        mouseClick(child("validateValuesButton"))
        verify(plate_list.values_validated, plate_list.values_message)
        compare(storedOd(0), 1.9)

        // The marks follow the model once per turn of the event loop.
        var marked = [0, 9]
        for (var w = 0; w < 12; ++w) {
            var field = child("odField" + w)
            var expected = marked.indexOf(w) >= 0
            tryVerify(function () { return (markerOf(field.parent, w) !== null) === expected },
                      1000, "marker of well " + w)
            var marker = markerOf(field.parent, w)
            if (marker)
                verify(!overlap(sceneRect(marker), sceneRect(field)), "marker over field " + w)
        }

        showTab(4)
        var lines = ["testNameLine", "odValueLine", "typeLine"]
        for (w = 0; w < 12; ++w) {
            var well = child("resultWell" + w)
            marker = markerOf(well, w)
            compare(marker !== null, marked.indexOf(w) >= 0, "marker of result well " + w)
            if (!marker)
                continue
            for (var l = 0; l < lines.length; ++l) {
                var line = child(lines[l], well)
                var text = sceneRect(line)
                text.x += (line.width - line.contentWidth) / 2
                text.width = line.contentWidth
                text.height = line.contentHeight
                verify(!reachesTriangle(sceneRect(marker), text), lines[l] + " of well " + w)
            }
        }
        // The view follows the source: a new import leaves nothing to mark.
        plate_list.load_ds2_file(Qt.resolvedUrl("../cli/data/ds2_english.csv"))
        showTab(2)
        tryVerify(function () { return markerOf(child("odField9").parent, 9) === null }, 1000)
        verify(markerOf(child("odField0").parent, 0) === null)
    }

    // A result is told by a symbol and in the well's name too, not by its colour alone.
    function test_results_are_told_by_more_than_colour_data() {
        return [
            { tag: "positive", row: 8, symbol: "+", name: "A9, Sample 1, NC, OD 0.1, Positive" },
            { tag: "negative", row: 13, symbol: "−", name: "B2, Sample 2, TB A, OD 0.2, Negative" },
            { tag: "indeterminate", row: 19, symbol: "?",
              name: "B8, Sample 3, PC, OD 0.3, Indeterminate" },
            { tag: "standard", row: 0, symbol: "", name: "A1, Standard, S1, OD 1.52" },
            { tag: "unused", row: 40, symbol: "", name: "D5, no role, OD 0" }
        ]
    }

    function test_results_are_told_by_more_than_colour(data) {
        startValidRun()
        showTab(4)
        compare(child("resultMark" + data.row).text, data.symbol)
        compare(child("resultWell" + data.row).Accessible.name, data.name)
    }

    function test_chart_axes_take_in_every_point() {
        startValidRun()
        // Standards with the mean ODs 2, 0.5 and 0.125: ln(0.125) lies below -2.
        var standards = [1.875, 0.4375, 0.109375, 0.03125, 2.125, 0.5625, 0.140625, 0.046875]
        for (var w = 0; w < standards.length; ++w)
            plate_model.setData(plate_model.index(w, 0), standards[w], odRole)
        plate_list.validate()
        verify(plate_list.values_validated, plate_list.values_message)
        verify(plate_list.reference_curve_p3_y < -2)
        showTab(3)
        var charts = [child("standardCurveChart"), child("reportChart")]
        for (var c = 0; c < charts.length; ++c) {
            var chart = charts[c]
            compare([chart.yAxis.min, chart.yAxis.max], [-3, 2])
            compare(chart.yAxis.tickCount, 6)
            var series = [chart.series("Values"), chart.series("Standard Curve")]
            for (var s = 0; s < series.length; ++s) {
                for (var i = 0; i < series[s].count; ++i) {
                    var point = series[s].at(i)
                    verify(point.x >= chart.xAxis.min && point.x <= chart.xAxis.max
                           && point.y >= chart.yAxis.min && point.y <= chart.yAxis.max,
                           "point " + point.x + ", " + point.y + " lies outside the axes")
                }
            }
        }
    }

    function test_file_dialogs_open_in_the_last_folder_used() {
        startValidRun()
        showTab(2)
        var folder = String(Qt.resolvedUrl("../cli/data"))
        Files.remember(folder + "/erba.csv")
        var buttons = ["loadDs2Button", "loadErbaButton"]
        var dialogs = ["ds2Dialog", "erbaDialog"]
        for (var d = 0; d < dialogs.length; ++d) {
            mouseClick(child(buttons[d]))
            var dialog = child(dialogs[d])
            tryCompare(dialog, "visible", true)
            compare(String(dialog.folder), folder)
            dialog.close()
        }
        Files.lastFolder = ""
    }

    function test_written_files_get_their_suffix_data() {
        return [
            { tag: "no suffix", url: "file:///home/lab/plate 7", suffixed: "file:///home/lab/plate 7.txt" },
            { tag: "suffix typed", url: "file:///home/lab/plate.txt", suffixed: "file:///home/lab/plate.txt" },
            { tag: "other suffix kept", url: "file:///home/lab/plate.csv", suffixed: "file:///home/lab/plate.csv" },
            { tag: "dot in a folder only", url: "file:///home/lab.2026/plate", suffixed: "file:///home/lab.2026/plate.txt" }
        ]
    }

    function test_written_files_get_their_suffix(data) {
        compare(Files.withSuffix(data.url, "txt"), data.suffixed)
    }

    function test_zero_od_is_shown_as_0() {
        startValidRun()
        showTab(2)
        setWell(31, "", "", 0.5)
        compare(child("odField31").text, "0.5")
        setWell(31, "", "", 0)
        compare(child("odField31").text, "0")
        compare(child("odField95").text, "0")
    }

    function test_new_od_value_closes_the_later_tabs() {
        startValidRun()
        showTab(2)
        compare(tabEnabled(), [true, true, true, true, true])
        verify(child("nextButton").enabled)
        var validate = child("validateValuesButton")
        verify(!validate.enabled)
        compare(validate.icon.source, "qrc:/bootstrap-icons-1.2.2/check2-square.svg")

        typeAndLeave(child("odField9"), "0.35")
        compare(storedOd(9), 0.35)
        verify(!plate_list.values_validated)
        compare(tabEnabled(), [true, true, false, false, false])
        verify(!child("nextButton").enabled)
        compare(child("tabBar").currentIndex, 2)
        verify(validate.enabled)
        compare(validate.icon.source, "qrc:/bootstrap-icons-1.2.2/question-square.svg")

        // The whole validation runs again, the layout's included.
        mouseClick(validate)
        verify(plate_list.plate_layout_validated)
        verify(plate_list.values_validated, plate_list.values_message)
        compare(tabEnabled(), [true, true, true, true, true])
    }

    function test_each_reader_button_loads_its_format_data() {
        return [
            { tag: "DS2", button: "loadDs2Button", dialog: "ds2Dialog", file: "ds2_english.csv" },
            { tag: "Revel", button: "loadRevelButton", dialog: "revelDialog", file: "revel.csv" },
            { tag: "Erba", button: "loadErbaButton", dialog: "erbaDialog", file: "erba.csv" }
        ]
    }

    // The files of the command-line tests hold the same plate in each reader's format.
    function test_each_reader_button_loads_its_format(data) {
        plate_list.reset("user", "P-17", "E42", "T7", "01.02.2026")
        plate_list.load_from_file(Qt.resolvedUrl("../cli/data/layout.txt"))
        verify(plate_list.plate_layout_validated, plate_list.plate_layout_message)
        child("popup").close()
        tryCompare(child("popup"), "visible", false)
        showTab(2)
        mouseClick(child(data.button))
        var dialog = child(data.dialog)
        tryCompare(dialog, "visible", true)
        compare(dialog.title, "Please choose a data file")
        verify(dialog.selectExisting)
        // Accepting the dialog loads its file: the test does the same.
        dialog.close()
        dialog.chosen(Qt.resolvedUrl("../cli/data/" + data.file))
        verify(plate_list.values_validated, plate_list.values_message)
        compare(child("odField0").text, "1.875")
        tryCompare(child("popup_label"), "text", "Please check the data loaded from file.")
    }

    function test_failed_validation_shows_the_message() {
        startValidRun()
        showTab(2)
        typeAndLeave(child("odField0"), "0.5")
        mouseClick(child("validateValuesButton"))
        verify(!plate_list.values_validated)
        compare(child("valuesMessage").text,
                "The S1 coefficient of variation of 54.13 % does not fulfill the requirement < 15.00 %")
        verify(child("validateValuesButton").enabled)
    }

    function test_cancelled_pdf_dialog_writes_nothing() {
        startValidRun()
        showTab(4)
        var opened = test_host.opened_files().length
        openPdfDialog().reject()
        wait(600)
        compare(popupSpy.count, 0)
        compare(test_host.opened_files().length, opened)
        verify(child("popup").opened)
        compare(child("popup_label").text, "Generating PDF report...")
    }

    // A chart that cannot be drawn must not leave the waiting popup up for ever.
    function test_report_without_a_drawable_chart_is_refused() {
        startValidRun()
        showTab(4)
        var report = test_host.scratch_file("undrawn.pdf")
        openPdfDialog().close()
        window.visible = false
        child("testResultsPanel").saveReportTo(report)
        window.visible = true
        compare(child("popup_label").text,
                "The standard curve could not be drawn. The PDF report was not saved.")
        wait(100)
        compare(popupSpy.count, 0)
        verify(!test_host.exists(report.toString().replace("file://", "")))
    }
}
