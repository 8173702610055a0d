import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import "WellIds.js" as WellIds

// Name and type of one well, opened centred over the well (the parent holds the wells).
Popup {
    id: editor

    property real wellSize
    property int row: 0
    // The clicked well's model entry: the fields follow its roles while the editor is open.
    property QtObject entry: null

    readonly property int nameRole: Qt.UserRole
    readonly property int typeRole: Qt.UserRole + 2
    readonly property var types: ["Empty", "NC", "TB A", "TB B", "PC", "S1", "S2", "S3", "S4"]
    // What assistive technology calls the editor.
    readonly property string accessibleName: qsTr("Well %1").arg(WellIds.identifier(row,
                                                                                     plate_list.columns))
    // Where the keyboard was before (the well, when Return opened the editor): it goes back there.
    property Item opener

    function edit(wellRow, wellEntry) {
        row = wellRow
        entry = wellEntry
        open()
    }

    function write(role, value) {
        plate_model.setData(plate_model.index(row, 0), value, role)
    }

    function chooseType(item) {
        write(typeRole, item === 0 ? "" : types[item])
        if (item >= 5)
            write(nameRole, "Standard")
    }

    // An open list takes Return as the choice of its highlighted item.
    function closeUnlessListOpen(event) {
        if (typeSelector.popup.visible)
            event.accepted = false
        else
            close()
    }

    width: 2 * wellSize
    // Small wells would cut off the type selector; the window's edges would cut off the editor.
    height: Math.max(width, implicitHeight)
    margins: 0
    x: (row % plate_list.columns + 0.5) * wellSize - width / 2
    y: (Math.floor(row / plate_list.columns) + 0.5) * wellSize - height / 2
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: opener = parent.Window.activeFocusItem
    onClosed: {
        if (opener)
            opener.forceActiveFocus(Qt.TabFocusReason)
    }

    ColumnLayout {
        anchors.fill: parent

        Label {
            objectName: "editorPosition"
            Layout.alignment: Qt.AlignHCenter
            font.bold: true
            text: WellIds.identifier(editor.row, plate_list.columns)
        }
        Item {
            Layout.fillHeight: true
        }
        TextField {
            objectName: "editorName"
            Accessible.name: qsTr("Sample Name")
            Layout.fillWidth: true
            focus: true
            placeholderText: qsTr("Sample Name")
            placeholderTextColor: TEXT_COLORS.error
            selectByMouse: true
            text: editor.entry ? editor.entry.wellName : ""
            onEditingFinished: editor.write(editor.nameRole, text)
            onAccepted: editor.close()
        }
        Item {
            Layout.fillHeight: true
        }
        Label {
            text: qsTr("Well Type:")
        }
        ComboBox {
            id: typeSelector
            objectName: "editorType"
            Accessible.name: qsTr("Well Type")
            Layout.fillWidth: true
            model: editor.types
            // A well without type (or of an unknown one) shows no item.
            currentIndex: editor.entry ? editor.types.indexOf(editor.entry.wellType) : -1
            onActivated: function (index) { editor.chooseType(index) }
            Keys.onReturnPressed: function (event) { editor.closeUnlessListOpen(event) }
            Keys.onEnterPressed: function (event) { editor.closeUnlessListOpen(event) }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
