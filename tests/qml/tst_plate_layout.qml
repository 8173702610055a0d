import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15

TestCase {
    id: testCase
    name: "PlateLayout"
    when: windowShown

    property var window: null

    readonly property int nameRole: 256
    readonly property int typeRole: 258

    function child(name, parent) {
        var root = parent || window.contentItem
        var item = findChild(root, name) || (parent ? null : findChild(window, name))
        verify(item !== null, "no item named " + name)
        return item
    }

    function wellType(row) {
        return plate_model.data(plate_model.index(row, 0), typeRole)
    }

    function wellName(row) {
        return plate_model.data(plate_model.index(row, 0), nameRole)
    }

    function setWell(row, type, name) {
        plate_model.setData(plate_model.index(row, 0), type, typeRole)
        plate_model.setData(plate_model.index(row, 0), name, nameRole)
    }

    // Types of all 96 wells; wells not listed in `expected` (row -> type) must have none.
    function compareTypes(expected) {
        for (var row = 0; row < 96; ++row) {
            var want = expected[row] !== undefined ? expected[row] : ""
            compare(wellType(row), want, "type of model row " + row)
        }
    }

    function setMode(name) {
        mouseClick(child(name))
        verify(child(name).checked)
        // The mode's groups are made now and laid out with the next frame.
        waitForRendering(window.contentItem)
    }

    function group(mode, index) {
        return child(mode + "Group" + index)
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

    function chooseInGroup(mode, index, item) {
        choose(child("groupSelector", group(mode, index)), item)
    }

    function typeAndLeave(field, text, key) {
        mouseClick(field)
        verify(field.activeFocus)
        field.remove(0, field.length)
        field.insert(0, text)
        keyClick(key || Qt.Key_Return)
    }

    function nameGroup(mode, index, name, key) {
        typeAndLeave(child("groupName", group(mode, index)), name, key)
    }

    function verifyCleared(groupItem) {
        compare(child("groupSelector", groupItem).currentIndex, -1)
        var nameField = child("groupName", groupItem)
        verify(!nameField.visible)
        compare(nameField.text, "")
        verify(Qt.colorEqual(child("groupBorder", groupItem).border.color, "lightgrey"))
    }

    // A mode's groups are made when the mode is chosen and dropped when it is left.
    function verifyGone(mode, index) {
        compare(findChild(window.contentItem, mode + "Group" + index), null)
    }

    function editor() {
        return child("wellEditor")
    }

    function openEditor(row) {
        mouseClick(child("layoutWell" + row))
        tryCompare(editor(), "opened", true)
    }

    function initTestCase() {
        warning_guard.install()
    }

    function init() {
        plate_list.reset("user", "plate", "elisa", "tube", "01.02.2025")
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = createTemporaryObject(component, null)
        verify(window)
        window.width = 1280
        window.height = 720
        plate_list.popup_message.connect(window.showPopup)
        child("tabBar").currentIndex = 1
        waitForRendering(window.contentItem)
    }

    function cleanup() {
        plate_list.popup_message.disconnect(window.showPopup)
    }

    function test_group_choice_fills_its_wells_data() {
        return [
            { tag: "horizontal group 0 sample", mode: "horizontal", group: 0, item: 1,
              types: { 0: "NC", 1: "TB A", 2: "TB B", 3: "PC" } },
            { tag: "horizontal group 0 sample reversed", mode: "horizontal", group: 0, item: 1,
              reverse: true, types: { 0: "PC", 1: "TB B", 2: "TB A", 3: "NC" } },
            { tag: "horizontal group 23 standard", mode: "horizontal", group: 23, item: 2,
              types: { 92: "S1", 93: "S2", 94: "S3", 95: "S4" }, named: "Standard" },
            { tag: "horizontal group 23 standard reversed", mode: "horizontal", group: 23,
              item: 2, reverse: true, types: { 92: "S4", 93: "S3", 94: "S2", 95: "S1" },
              named: "Standard" },
            { tag: "vertical group 12 sample", mode: "vertical", group: 12, item: 1,
              types: { 48: "NC", 60: "TB A", 72: "TB B", 84: "PC" } },
            { tag: "vertical group 11 sample", mode: "vertical", group: 11, item: 1,
              types: { 11: "NC", 23: "TB A", 35: "TB B", 47: "PC" } },
            { tag: "vertical group 11 standard reversed", mode: "vertical", group: 11, item: 2,
              reverse: true, types: { 11: "S4", 23: "S3", 35: "S2", 47: "S1" },
              named: "Standard" }
        ]
    }

    function test_group_choice_fills_its_wells(data) {
        // Earlier names stay unless the choice is a standard.
        for (var row in data.types)
            plate_model.setData(plate_model.index(row, 0), "Old", nameRole)
        if (data.reverse)
            mouseClick(child("reversePipetting"))
        setMode(data.mode + "Layout")
        chooseInGroup(data.mode, data.group, data.item)
        compareTypes(data.types)
        for (row in data.types)
            compare(wellName(row), data.named || "Old", "name of model row " + row)
        var groupItem = group(data.mode, data.group)
        verify(Qt.colorEqual(child("groupBorder", groupItem).border.color, "black"))
        compare(child("groupName", groupItem).visible, data.item === 1)
    }

    function test_reverse_switch_applies_to_the_next_choice_only() {
        setMode("horizontalLayout")
        chooseInGroup("horizontal", 0, 1)
        mouseClick(child("reversePipetting"))
        chooseInGroup("horizontal", 1, 1)
        compareTypes({ 0: "NC", 1: "TB A", 2: "TB B", 3: "PC", 4: "PC", 5: "TB B", 6: "TB A", 7: "NC" })
    }

    function test_typed_sample_name_goes_to_all_four_wells_data() {
        return [
            { tag: "horizontal, Return", mode: "horizontal", group: 5, rows: [20, 21, 22, 23],
              key: Qt.Key_Return },
            { tag: "vertical, Tab to the next control", mode: "vertical", group: 13,
              rows: [49, 61, 73, 85], key: Qt.Key_Tab }
        ]
    }

    function test_typed_sample_name_goes_to_all_four_wells(data) {
        setMode(data.mode + "Layout")
        chooseInGroup(data.mode, data.group, 1)
        nameGroup(data.mode, data.group, "Patient 7", data.key)
        for (var row = 0; row < 96; ++row)
            compare(wellName(row), data.rows.indexOf(row) >= 0 ? "Patient 7" : "",
                    "name of model row " + row)
    }

    function test_unused_removes_the_types_but_keeps_the_names() {
        setMode("horizontalLayout")
        chooseInGroup("horizontal", 4, 1)
        nameGroup("horizontal", 4, "P1")
        chooseInGroup("horizontal", 4, 0)
        compareTypes({})
        for (var row = 16; row < 20; ++row)
            compare(wellName(row), "P1")
        var groupItem = group("horizontal", 4)
        verify(!child("groupName", groupItem).visible)
        verify(Qt.colorEqual(child("groupBorder", groupItem).border.color, "lightgrey"))
    }

    function test_standard_turned_sample_keeps_its_name_until_one_is_typed() {
        setMode("verticalLayout")
        chooseInGroup("vertical", 0, 2)
        chooseInGroup("vertical", 0, 1)
        compareTypes({ 0: "NC", 12: "TB A", 24: "TB B", 36: "PC" })
        compare([wellName(0), wellName(12), wellName(24), wellName(36)],
                ["Standard", "Standard", "Standard", "Standard"])
        nameGroup("vertical", 0, "P2")
        compare([wellName(0), wellName(12), wellName(24), wellName(36)], ["P2", "P2", "P2", "P2"])
    }

    function test_free_editor_shows_the_clicked_well_data() {
        return [
            { tag: "A1 of type TB A", row: 0, label: "A1", type: "TB A", name: "P1", item: 2 },
            { tag: "C7 of type S4", row: 30, label: "C7", type: "S4", name: "Standard", item: 8 },
            // Centred, the editor would reach below the window.
            { tag: "H12 without type", row: 95, label: "H12", type: "", name: "Left", item: -1,
              atWindowBottom: true }
        ]
    }

    function test_free_editor_shows_the_clicked_well(data) {
        setWell(data.row, data.type, data.name)
        openEditor(data.row)
        var popup = editor()
        compare(child("editorPosition", popup.contentItem).text, data.label)
        compare(child("editorName", popup.contentItem).text, data.name)
        verify(child("editorName", popup.contentItem).activeFocus)
        compare(child("editorType", popup.contentItem).currentIndex, data.item)
        var well = child("layoutWell" + data.row)
        var wellCentre = well.mapToItem(null, well.width / 2, well.height / 2)
        var popupCentre = popup.contentItem.parent.mapToItem(null, popup.width / 2,
                                                             popup.height / 2)
        fuzzyCompare(popupCentre.x, wellCentre.x, 1)
        if (data.atWindowBottom)
            fuzzyCompare(popupCentre.y + popup.height / 2, window.contentItem.height, 1)
        else
            fuzzyCompare(popupCentre.y, wellCentre.y, 1)
        compare(popup.width, 2 * well.width)
    }

    function test_free_editor_type_choice_data() {
        return [
            { tag: "S3 names the well Standard", item: 7, type: "S3", name: "Standard", shown: 7 },
            { tag: "S1 names the well Standard", item: 5, type: "S1", name: "Standard", shown: 5 },
            { tag: "NC keeps the name", item: 1, type: "NC", name: "P1", shown: 1 },
            // A well without type shows no item, also right after "Empty" was chosen.
            { tag: "Empty removes the type only", item: 0, type: "", name: "P1", shown: -1 }
        ]
    }

    function test_free_editor_type_choice(data) {
        setWell(30, "TB A", "P1")
        openEditor(30)
        var popup = editor()
        var typeSelector = child("editorType", popup.contentItem)
        choose(typeSelector, data.item)
        compareTypes(data.type ? { 30: data.type } : {})
        compare(wellName(30), data.name)
        compare(child("editorName", popup.contentItem).text, data.name)
        compare(typeSelector.currentIndex, data.shown)
    }

    function test_free_editor_name_is_written_and_return_closes() {
        setWell(13, "NC", "Old")
        openEditor(13)
        typeAndLeave(child("editorName", editor().contentItem), "P9")
        compare(wellName(13), "P9")
        compare(wellType(13), "NC")
        tryCompare(editor(), "visible", false)
        // Reopened on another well, the editor follows that well.
        openEditor(14)
        compare(child("editorName", editor().contentItem).text, "")
        compare(child("editorPosition", editor().contentItem).text, "B3")
    }

    // Without a mouse: the arrow keys walk the plate from the well the keyboard entered on, Return,
    // Enter or Space opens that well's editor, Escape closes it and the well has the keyboard
    // again, with the focus frame on it.
    function test_keyboard_opens_a_wells_editor_data() {
        return [
            { tag: "return", key: Qt.Key_Return },
            { tag: "enter", key: Qt.Key_Enter },
            { tag: "space", key: Qt.Key_Space }
        ]
    }

    function test_keyboard_opens_a_wells_editor(data) {
        setMode("freeLayout")
        var first = child("layoutWell0")
        first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Left)
        var well = child("layoutWell" + 13)
        verify(well.activeFocus, "B2 does not have the keyboard")
        verify(!first.activeFocusOnTab, "A1 is still a Tab stop")
        verify(well.activeFocusOnTab)
        compare(well.Accessible.name, "B2, no role, OD 0")
        keyClick(data.key)
        tryCompare(editor(), "opened", true)
        compare(child("editorPosition", editor().contentItem).text, "B2")
        compare(editor().accessibleName, "Well B2")
        keyClick(Qt.Key_Escape)
        tryCompare(editor(), "visible", false)
        verify(well.activeFocus, "the keyboard did not come back to B2")
        var frame = child("focusFrame")
        verify(frame.visible)
        compare(frame.parent, well)
    }

    function test_well_click_opens_the_editor_only_in_free_layout_data() {
        return [
            { tag: "free", mode: "freeLayout", opens: true },
            { tag: "horizontal", mode: "horizontalLayout", opens: false },
            { tag: "vertical", mode: "verticalLayout", opens: false }
        ]
    }

    function test_well_click_opens_the_editor_only_in_free_layout(data) {
        setMode("horizontalLayout")
        setMode(data.mode)
        // The lower right corner of a well lies outside every overlay control.
        var well = child("layoutWell" + 40)
        mouseClick(well, well.width * 0.9, well.height * 0.9)
        wait(50)
        compare(editor().visible, data.opens)
        compare(well.state, { freeLayout: "ALL_LABELS", horizontalLayout: "HORIZONTAL",
                              verticalLayout: "VERTICAL" }[data.mode])
    }

    function test_well_lines_follow_the_layout_mode_data() {
        return [
            { tag: "free", mode: "freeLayout", shown: true, opacity: 1,
              alignment: Text.AlignHCenter },
            { tag: "horizontal", mode: "horizontalLayout", shown: true, opacity: 0,
              alignment: Text.AlignHCenter },
            { tag: "vertical", mode: "verticalLayout", shown: false, opacity: 1,
              alignment: Text.AlignRight }
        ]
    }

    // Horizontal: the name and OD lines keep their place unseen; vertical: they take none, and
    // the type line moves to the right.
    function test_well_lines_follow_the_layout_mode(data) {
        setMode("horizontalLayout")
        setMode(data.mode)
        var well = child("layoutWell40")
        var lines = ["testNameLine", "odValueLine"]
        for (var i = 0; i < lines.length; ++i) {
            var line = child(lines[i], well)
            compare(line.visible, data.shown, lines[i])
            compare(line.opacity, data.opacity, lines[i])
        }
        var typeLine = child("typeLine", well)
        verify(typeLine.visible)
        compare(typeLine.opacity, 1)
        compare(typeLine.horizontalAlignment, data.alignment)
    }

    function test_mode_switch_clears_the_overlays_but_not_the_wells() {
        setMode("horizontalLayout")
        chooseInGroup("horizontal", 0, 1)
        nameGroup("horizontal", 0, "P1")
        chooseInGroup("horizontal", 1, 2)
        setMode("verticalLayout")
        verifyGone("horizontal", 0)
        verifyGone("horizontal", 1)
        chooseInGroup("vertical", 23, 1)
        nameGroup("vertical", 23, "P2")
        setMode("freeLayout")
        verifyGone("vertical", 23)
        setMode("verticalLayout")
        verifyCleared(group("vertical", 23))
        setMode("horizontalLayout")
        verifyCleared(group("horizontal", 0))
        verifyCleared(group("horizontal", 1))
        compareTypes({ 0: "NC", 1: "TB A", 2: "TB B", 3: "PC",
                       4: "S1", 5: "S2", 6: "S3", 7: "S4",
                       59: "NC", 71: "TB A", 83: "TB B", 95: "PC" })
        compare([wellName(0), wellName(3), wellName(4), wellName(59), wellName(95)],
                ["P1", "P1", "Standard", "P2", "P2"])
    }

    function test_leaving_the_tab_keeps_the_page() {
        setMode("horizontalLayout")
        chooseInGroup("horizontal", 2, 1)
        nameGroup("horizontal", 2, "P9")
        child("tabBar").currentIndex = 0
        child("tabBar").currentIndex = 1
        waitForRendering(window.contentItem)
        var kept = group("horizontal", 2)
        compare(child("groupSelector", kept).currentIndex, 1)
        compare(child("groupName", kept).text, "P9")
    }

    function test_reset_test_restores_free_layout_and_pipetting_direction() {
        setMode("verticalLayout")
        mouseClick(child("reversePipetting"))
        chooseInGroup("vertical", 3, 2)
        child("tabBar").currentIndex = 0
        mouseClick(child("startButton"))
        verify(child("freeLayout").checked)
        verify(!child("reversePipetting").checked)
        verify(!child("informationPane").vertical_layout)
        verify(!child("informationPane").reverse_pipetting_direction)
        verifyGone("vertical", 3)
        compareTypes({})
    }

    function test_layout_made_in_the_ui_validates_data() {
        return [
            { tag: "horizontal", mode: "horizontal", standards: [0, 23], samples: [1, 2, 12] },
            { tag: "vertical reversed", mode: "vertical", reverse: true, standards: [0, 11],
              samples: [5, 12, 20] }
        ]
    }

    function test_layout_made_in_the_ui_validates(data) {
        var validateButton = child("validateLayoutButton")
        if (data.reverse)
            mouseClick(child("reversePipetting"))
        setMode(data.mode + "Layout")
        chooseInGroup(data.mode, data.standards[0], 2)
        for (var i = 0; i < data.samples.length; ++i) {
            chooseInGroup(data.mode, data.samples[i], 1)
            nameGroup(data.mode, data.samples[i], "P" + i)
        }
        mouseClick(validateButton)
        verify(!plate_list.plate_layout_validated)
        compare(child("layoutMessage").text, "Please make sure to specify exactly two standards "
                + "each consisting of S1, S2, S3 and S4 type wells.")
        verify(validateButton.enabled)
        verify(String(validateButton.icon.source).endsWith("question-square.svg"))

        chooseInGroup(data.mode, data.standards[1], 2)
        mouseClick(validateButton)
        verify(plate_list.plate_layout_validated)
        compare(child("layoutMessage").text, "")
        verify(!validateButton.enabled)
        verify(String(validateButton.icon.source).endsWith("check2-square.svg"))
        verify(child("nextButton").enabled)

        // Any change of a well asks for a new validation.
        chooseInGroup(data.mode, data.samples[0], 0)
        verify(!plate_list.plate_layout_validated)
        verify(validateButton.enabled)
    }

    // A standard's white label lies on the selector's darkened strip over the group's white box
    // and the wells; over the lightest standard well (S4) it must still read at 4.5:1.
    function test_standard_selector_text_reads_on_every_standard() {
        setMode("horizontalLayout")
        chooseInGroup("horizontal", 0, 2)
        var selector = child("groupSelector", group("horizontal", 0))
        verify(Qt.colorEqual(selector.Material.foreground, "white"))
        var strip = selector.background
        var wells = ["#F08080", "#F0A0A0", "#F0C0C0", "#F0F0F0"]
        for (var w = 0; w < wells.length; ++w) {
            var boxed = mix("white", 0.3, wells[w])
            var ratio = test_host.contrast("white", mix(strip.color, strip.opacity, boxed))
            verify(ratio >= 4.5, wells[w] + ": " + ratio.toFixed(2) + ":1")
        }
    }

    function mix(top, opacity, below) {
        var a = Qt.lighter(top, 1.0)
        var b = Qt.lighter(below, 1.0)
        return Qt.rgba(a.r * opacity + b.r * (1 - opacity), a.g * opacity + b.g * (1 - opacity),
                       a.b * opacity + b.b * (1 - opacity), 1)
    }

    function test_loading_a_layout_shows_the_waiting_popup_first() {
        setWell(50, "NC", "Before")
        setMode("horizontalLayout")
        chooseInGroup("horizontal", 0, 2)
        child("plateLayoutPanel").loadLayout(Qt.resolvedUrl("layout_one_sample.txt"))
        var popup = child("popup")
        tryCompare(popup, "opened", true)
        compare(child("popup_label").text, "Loading plate layout from file...")
        compare(wellType(50), "NC")
        tryCompare(child("popup_label"), "text", "Please check the data loaded from file.")
        compareTypes({ 0: "NC", 1: "TB A", 2: "TB B", 3: "PC" })
        compare(wellName(3), "P1")
        // The wells hold another layout now: the selectors show nothing stale.
        compare(child("groupSelector", group("horizontal", 0)).currentIndex, -1)
    }
}
