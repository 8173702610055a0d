import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Actions of the plate layout tab: the layout file, the layout mode, the pipetting direction and
// the validation with its message.
ColumnLayout {
    id: plateLayoutPanel

    property alias horizontal_layout: horizontalLayout.checked
    property alias vertical_layout: verticalLayout.checked
    property alias reverse_pipetting_direction: reversePipetting.checked
    // The OD values panel's message box is as high as the mode box.
    readonly property alias modeBoxHeight: modeBox.implicitHeight

    signal clearPlateLayout
    signal loadPlateLayout

    function resetSettings() {
        freeLayout.checked = true
        reversePipetting.checked = false
    }

    // The waiting popup opens first; the load blocks the user interface only once it is drawn.
    function loadLayout(fileUrl) {
        loadTimer.fileUrl = fileUrl
        loadPlateLayout()
        loadTimer.start()
    }

    Button {
        objectName: "loadLayoutButton"
        Layout.fillWidth: true
        text: qsTr("Load Plate Layout")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/upload.svg"
        onClicked: loadDialog.openInLastFolder()
    }

    Button {
        objectName: "saveLayoutButton"
        Layout.fillWidth: true
        text: qsTr("Save Plate Layout")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/download.svg"
        onClicked: saveDialog.openInLastFolder()
    }

    Item {
        Layout.fillHeight: true
    }

    Rectangle {
        id: modeBox
        Layout.fillWidth: true
        implicitWidth: modes.implicitWidth
        implicitHeight: modes.implicitHeight
        color: "white"
        radius: 5

        // Any change of mode starts the new mode's overlay empty.
        ColumnLayout {
            id: modes
            anchors.fill: parent

            RadioButton {
                id: freeLayout
                objectName: "freeLayout"
                text: qsTr("Free Plate Layout")
                checked: true
                onCheckedChanged: plateLayoutPanel.clearPlateLayout()
            }
            RadioButton {
                id: horizontalLayout
                objectName: "horizontalLayout"
                text: qsTr("Horizontal Plate Layout")
                onCheckedChanged: plateLayoutPanel.clearPlateLayout()
            }
            RadioButton {
                id: verticalLayout
                objectName: "verticalLayout"
                text: qsTr("Vertical Plate Layout")
                onCheckedChanged: plateLayoutPanel.clearPlateLayout()
            }
        }
    }

    Item {
        Layout.fillHeight: true
    }

    Switch {
        id: reversePipetting
        objectName: "reversePipetting"
        text: qsTr("Reverse Pipetting Direction")
    }

    Item {
        Layout.fillHeight: true
    }

    MessageBox {
        Layout.preferredHeight: modeBox.height
        messageName: "layoutMessage"
        text: plate_list.plate_layout_message
    }

    Item {
        Layout.fillHeight: true
    }

    ValidateButton {
        objectName: "validateLayoutButton"
        text: qsTr("Validate Plate Layout")
        validated: plate_list.plate_layout_validated
    }

    FileChooser {
        id: loadDialog
        objectName: "loadLayoutDialog"
        title: qsTr("Please choose a plate layout file")
        selectExisting: true
        onChosen: function (file) { plateLayoutPanel.loadLayout(file) }
    }

    FileChooser {
        id: saveDialog
        objectName: "saveLayoutDialog"
        title: qsTr("Please choose a plate layout file")
        selectExisting: false
        defaultSuffix: "txt"
        nameFilters: [APPLICATION_NAME + qsTr(" Plate Layout file (*.txt)")]
        onChosen: function (file) { plate_list.save_to_file(file) }
    }

    Timer {
        id: loadTimer
        property url fileUrl
        interval: 500
        repeat: false
        onTriggered: {
            plate_list.load_from_file(fileUrl)
            // The loaded wells hold other samples than the selectors showed.
            plateLayoutPanel.clearPlateLayout()
        }
    }
}
