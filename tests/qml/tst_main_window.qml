import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15

TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var window: null

    // Visual children first: delegates created by repeaters have no QObject parent.
    function child(name) {
        var item = findChild(window.contentItem, name) || findChild(window, name)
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

    function type(field, text) {
        field.insert(field.length, text)
    }

    function fillMetaData(text) {
        type(child("userName"), text)
        type(child("plateID"), text)
        type(child("elisaLotNumber"), text)
        type(child("tubeLotNumber"), text)
    }

    function today() {
        return Qt.formatDate(new Date(), "dd.MM.yyyy")
    }

    SignalSpy {
        id: clearSpy
        signalName: "clearPlateLayout"
    }

    SignalSpy {
        id: resetSettingsSpy
        signalName: "resetSettings"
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
        clearSpy.target = child("informationPane")
        clearSpy.clear()
        resetSettingsSpy.target = child("informationPane")
        resetSettingsSpy.clear()
        waitForRendering(window.contentItem)
    }

    function cleanup() {
        plate_list.popup_message.disconnect(window.showPopup)
    }

    function test_top_bar_popups_data() {
        return [
            { tag: "help", button: "helpButton", popup: "helpPopup",
              text: "Quintara®TB/LTBI Analysis Software<br>Please visit "
                    + "<a href=\"https://www.corvan.example\">https://www.corvan.example</a> for help." },
            { tag: "about", button: "aboutButton", popup: "aboutPopup",
              text: "Quintara®TB/LTBI Analysis Software<br>Version: 2.7.0"
                    + "<br>Company Name: CORVAN GmbH" }
        ]
    }

    // Each opens on its button, closes on Escape and opens again as the same popup.
    function test_top_bar_popups(data) {
        mouseClick(child(data.button))
        var popup = child(data.popup)
        tryCompare(popup, "opened", true)
        compare(popup.text, data.text)
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        mouseClick(child(data.button))
        tryCompare(popup, "opened", true)
        compare(child(data.popup), popup)
    }

    function test_top_bar_buttons_cast_a_shadow_data() {
        return [
            { tag: "help", button: "helpButton" },
            { tag: "about", button: "aboutButton" },
            { tag: "exit", button: "exitButton" }
        ]
    }

    // Their shadows are pictures, loaded for the style's elevation: 2 at rest and 8 while pressed.
    // Released off the button, so it is not clicked.
    function test_top_bar_buttons_cast_a_shadow(data) {
        var button = child(data.button)
        var shadow = findChild(button.background, "shadow")
        verify(shadow !== null, "no shadow picture")
        var shows = function (elevation) {
            compare(button.Material.elevation, elevation)
            compare(shadow.status, Image.Ready)
            compare(String(shadow.source), "qrc:/images/button-elevation-" + elevation + ".png")
        }
        shows(2)
        mousePress(button)
        shows(8)
        mouseMove(window.contentItem, 1, 1, -1, Qt.LeftButton)
        mouseRelease(window.contentItem, 1, 1)
        shows(2)
    }

    // Nothing here can show a web page: the link says so rather than doing nothing.
    function test_help_link_that_nothing_opens_says_so() {
        mouseClick(child("helpButton"))
        var help = child("helpPopup")
        tryCompare(help, "opened", true)
        findChild(help.contentItem, "popupText").linkActivated("https://www.corvan.example")
        tryCompare(child("popup"), "opened", true)
        compare(child("popup_label").text, "https://www.corvan.example could not be opened: "
                                           + "no application could be started to show it.")
    }

    // Composite of a colour drawn at an opacity over another.
    function over(top, opacity, below) {
        var a = Qt.lighter(top, 1.0)
        var b = Qt.lighter(below, 1.0)
        return Qt.rgba(a.r * opacity + b.r * (1 - opacity), a.g * opacity + b.g * (1 - opacity),
                       a.b * opacity + b.b * (1 - opacity), 1)
    }

    // Text reads at 4.5:1 or more (WCAG 2.1 AA) wherever the window draws it in a colour of its own.
    function test_texts_read_on_their_backgrounds() {
        var pane = child("informationPane").Material.backgroundColor
        // The configured accent, whose readable shade the window computes.
        verify(Qt.colorEqual(window.Material.accent, "#2196F3"), window.Material.accent)
        var cases = [
            ["unfilled field's label", child("runDateLabel").color, pane],
            ["validation messages", TEXT_COLORS.error, "white"],
            ["refused OD entry", TEXT_COLORS.error, "white"],
            ["current tab", child("tabBar").Material.accent, child("tabBar").Material.backgroundColor],
            ["link of the help popup", TEXT_COLORS.accent, "white"],
            ["sample name placeholder on a PC well", TEXT_COLORS.placeholder,
             over("white", 0.3, "lightgrey")]
        ]
        child("runDate").remove(0, 2)
        for (var c = 0; c < cases.length; ++c) {
            var ratio = test_host.contrast(cases[c][1], cases[c][2])
            verify(ratio >= 4.5, cases[c][0] + ": " + ratio.toFixed(2) + ":1")
        }
    }

    function test_title_and_identity() {
        compare(window.title, "CORVAN Quintara®TB/LTBI Analysis Software")
        compare(APPLICATION_NAME_TM, "Quintara®TB/LTBI")
        compare(VERSION_NUMBER, "2.7.0")
        compare(APPLICATION_NAME, "Quintara")
    }

    function test_only_start_is_enabled_at_first() {
        compare(tabEnabled(), [true, false, false, false, false])
        verify(!child("nextButton").enabled)
        verify(!child("previousButton").enabled)
        var start = child("startButton")
        verify(!start.enabled)
        compare(start.text, "Please fill all the fields")
        compare(child("runDate").text, today())
    }

    function test_start_test_locks_the_form_and_opens_the_layout_tab() {
        fillMetaData("x")
        var start = child("startButton")
        verify(start.enabled)
        compare(start.text, "Start Test")
        mouseClick(start)
        verify(plate_list.meta_data_validated)
        compare(plate_list.user_name, "x")
        compare(plate_list.run_date, today())
        verify(!child("startForm").enabled)
        compare(start.text, "Reset Test")
        verify(start.enabled)
        compare(tabEnabled(), [true, true, false, false, false])
        verify(child("nextButton").enabled)
        mouseClick(child("nextButton"))
        compare(child("tabBar").currentIndex, 1)
        verify(child("previousButton").enabled)
        verify(!child("nextButton").enabled)
    }

    function test_blank_fields_are_acceptable() {
        fillMetaData(" ")
        compare(child("startButton").text, "Start Test")
        mouseClick(child("startButton"))
        verify(plate_list.meta_data_validated)
    }

    function test_incomplete_run_date_keeps_the_button_disabled() {
        fillMetaData("x")
        var runDate = child("runDate")
        runDate.remove(runDate.length - 1, runDate.length)
        verify(!runDate.acceptableInput)
        verify(Qt.colorEqual(child("runDateLabel").color, TEXT_COLORS.error))
        verify(!child("startButton").enabled)
        compare(child("startButton").text, "Please fill all the fields")
    }

    function test_run_date_must_be_a_day_of_the_calendar_data() {
        return [
            { tag: "31 February", date: "31.02.2026", filled: false },
            { tag: "no such month", date: "99.99.9999", filled: false },
            { tag: "29 February of a common year", date: "29.02.2026", filled: false },
            { tag: "29 February of a leap year", date: "29.02.2024", filled: true },
            { tag: "31 December", date: "31.12.1999", filled: true }
        ]
    }

    // A date that is no day of the calendar counts as not filled in.
    function test_run_date_must_be_a_day_of_the_calendar(data) {
        fillMetaData("x")
        var runDate = child("runDate")
        runDate.remove(0, runDate.length)
        runDate.insert(0, data.date)
        verify(runDate.acceptableInput)
        verify(Qt.colorEqual(child("runDateLabel").color, data.filled ? "black" : TEXT_COLORS.error))
        var start = child("startButton")
        compare(start.enabled, data.filled)
        compare(start.text, data.filled ? "Start Test" : "Please fill all the fields")
        runDate.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(plate_list.meta_data_validated, data.filled)
    }

    // The form is worked from the keyboard: the first field waits for typing, Return starts.
    function test_keyboard_fills_the_form_and_starts_the_test() {
        verify(child("userName").activeFocus)
        var fields = ["userName", "plateID", "elisaLotNumber", "tubeLotNumber"]
        for (var f = 0; f < fields.length; ++f) {
            keyClick(Qt.Key_Return)
            verify(!plate_list.meta_data_validated, "Return started the test with empty fields")
            verify(child(fields[f]).activeFocus)
            keySequence("x")
            keyClick(Qt.Key_Tab)
        }
        verify(child("runDate").activeFocus)
        keyClick(Qt.Key_Return)
        verify(plate_list.meta_data_validated)
        compare(plate_list.tube_lot_number, "x")
    }

    // Ctrl+Tab and Ctrl+Shift+Tab go round the open tabs only: no key reaches a locked page.
    function test_control_tab_skips_locked_tabs_data() {
        return [
            { tag: "nothing accepted", started: false, key: "Ctrl+Tab", from: 0, to: 0 },
            { tag: "next open tab", started: true, key: "Ctrl+Tab", from: 0, to: 1 },
            { tag: "round past the locked tabs", started: true, key: "Ctrl+Tab", from: 1, to: 0 },
            { tag: "back round past the locked tabs", started: true, key: "Ctrl+Shift+Tab",
              from: 0, to: 1 }
        ]
    }

    function test_control_tab_skips_locked_tabs(data) {
        if (data.started) {
            fillMetaData("x")
            mouseClick(child("startButton"))
            verify(plate_list.meta_data_validated)
        }
        var bar = child("tabBar")
        bar.currentIndex = data.from
        keySequence(data.key)
        compare(bar.currentIndex, data.to)
    }

    function test_run_date_year_cannot_start_with_zero() {
        var runDate = child("runDate")
        runDate.remove(0, runDate.length)
        runDate.insert(0, "01.02.0999")
        verify(!runDate.acceptableInput)
    }

    function test_reset_test_restores_empty_fields_and_today() {
        fillMetaData("x")
        var runDate = child("runDate")
        runDate.remove(0, runDate.length)
        runDate.insert(0, "01.02.2025")
        mouseClick(child("startButton"))
        compare(plate_list.run_date, "01.02.2025")
        mouseClick(child("startButton"))
        verify(!plate_list.meta_data_validated)
        compare(child("userName").text, "")
        compare(child("tubeLotNumber").text, "")
        compare(runDate.text, today())
        verify(child("startForm").enabled)
        compare(child("startButton").text, "Please fill all the fields")
        compare(clearSpy.count, 1)
        compare(resetSettingsSpy.count, 1)
        compare(tabEnabled(), [true, false, false, false, false])
    }

    function test_back_end_messages_open_and_replace_the_popup() {
        var popup = child("popup")
        verify(!popup.opened)
        plate_list.popup_message("First message")
        tryVerify(function () { return popup.opened })
        compare(child("popup_label").text, "First message")
        plate_list.popup_message("Second message")
        verify(popup.opened)
        compare(child("popup_label").text, "Second message")
    }

    function test_navigation_rules_per_tab_data() {
        return [
            { tag: "Start", index: 0, previous: false },
            { tag: "Plate Layout", index: 1, previous: true },
            { tag: "OD Values", index: 2, previous: true },
            { tag: "Standard Curve", index: 3, previous: true, next: true },
            { tag: "Test Results", index: 4, previous: true, next: false }
        ]
    }

    function test_navigation_rules_per_tab(data) {
        child("tabBar").currentIndex = data.index
        compare(child("previousButton").enabled, data.previous)
        if (data.next !== undefined)
            compare(child("nextButton").enabled, data.next)
    }

    // The page is made when its tab is first shown; its chart must still show the fit, and the
    // page stays when the tab is left.
    function test_standard_curve_page_shows_the_fit_and_stays() {
        plate_list.reset("user", "plate", "elisa", "tube", "01.02.2025")
        plate_list.load_from_file(Qt.resolvedUrl("layout_valid_plate.txt"))
        verify(plate_list.values_validated)
        child("tabBar").currentIndex = 3
        var chart = child("standardCurveChart")
        compare(chart.series("Values").count, 3)
        compare(chart.series("Standard Curve").count, 2)
        child("tabBar").currentIndex = 4
        child("tabBar").currentIndex = 3
        compare(child("standardCurveChart"), chart)
    }

    function test_plate_grid_follows_the_window_size_data() {
        return [
            { tag: "minimum", width: 1280, height: 720 },
            { tag: "wide", width: 2400, height: 900 },
            { tag: "tall", width: 1400, height: 1400 }
        ]
    }

    function test_plate_grid_follows_the_window_size(data) {
        window.width = data.width
        window.height = data.height
        var stack = child("stackLayout")
        tryVerify(function () { return stack.width > 0 })
        var expected = Math.min(stack.width / 13, stack.height / 9)
        compare(stack.wellSize, expected)
        tryCompare(child("startWell0"), "width", expected)
        compare(child("startWell95").height, expected)
    }

    function test_well_lines_sit_centred_or_run_over_the_bottom_data() {
        return [
            { tag: "too small for three lines", size: 67.33, state: "ALL_LABELS",
              lines: { testNameLine: 8, odValueLine: 28, typeLine: 48 }, width: 57 },
            { tag: "room to spare", size: 91.7, state: "ALL_LABELS",
              lines: { testNameLine: 17, odValueLine: 37, typeLine: 57 }, width: 82 },
            { tag: "horizontal keeps the places", size: 74.4, state: "HORIZONTAL",
              lines: { testNameLine: 9, odValueLine: 29, typeLine: 49 }, width: 64 },
            { tag: "vertical centres the type line", size: 74.4, state: "VERTICAL",
              lines: { typeLine: 29 }, width: 60 }
        ]
    }

    // Where a column layout of margin 5 and spacing 3, with a filler above and below, puts the
    // lines: the cells draw them with a cheaper positioner and must look the same.
    function test_well_lines_sit_centred_or_run_over_the_bottom(data) {
        var component = Qt.createComponent("qrc:/tabs/Well.qml")
        var well = component.createObject(window.contentItem, {
            width: data.size, height: data.size, state: data.state,
            test_name: "Sample 1", od_value: "0.123", well_name: "TB A" })
        for (var name in data.lines) {
            var line = findChild(well, name)
            compare(line.mapToItem(well, 0, 0).y, data.lines[name], name)
            compare(line.width, data.width, name)
            compare(line.height, 17, name)
        }
        well.destroy()
    }
}
