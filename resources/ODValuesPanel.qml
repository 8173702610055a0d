import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Actions of the OD values tab: the clipboard, the three reader exports and the validation with
// its message. The loads report their outcome through the back end's popup.
ColumnLayout {
    id: odValuesPanel

    // The message box matches the plate layout panel's mode box.
    property real messageBoxHeight

    Item {
        Layout.fillHeight: true
    }

    Button {
        objectName: "pasteButton"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Paste from Excel Clipboard")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/clipboard-data.svg"
        onClicked: plate_model.pasteODValuesFromClipboard()
    }

    Item {
        Layout.fillHeight: true
    }

    Button {
        objectName: "loadDs2Button"
        Layout.fillWidth: true
        text: qsTr("Load DS2 OD Values")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/upload.svg"
        onClicked: ds2Dialog.openInLastFolder()
    }

    Button {
        objectName: "loadRevelButton"
        Layout.fillWidth: true
        text: qsTr("Load Revel OD Values")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/upload.svg"
        onClicked: revelDialog.openInLastFolder()
    }

    Button {
        objectName: "loadErbaButton"
        Layout.fillWidth: true
        text: qsTr("Load Erba OD Values")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/upload.svg"
        onClicked: erbaDialog.openInLastFolder()
    }

    // A full-plate reader export also measures the wells the layout leaves unused.
    Button {
        id: zeroEmptyWells

        // Counts the model's announcements, after which the plate is asked again.
        property int wellChanges: 0

        objectName: "zeroEmptyWellsButton"
        Layout.fillWidth: true
        text: qsTr("Set Empty Wells to Zero")
        highlighted: true
        enabled: wellChanges >= 0 && plate_list.empty_wells_hold_od_values()
        icon.source: "qrc:/bootstrap-icons-1.2.2/x-square.svg"
        onClicked: plate_list.set_empty_wells_to_zero()

        Connections {
            target: plate_model
            function onDataChanged() { ++zeroEmptyWells.wellChanges }
            function onModelReset() { ++zeroEmptyWells.wellChanges }
        }
    }

    Item {
        Layout.fillHeight: true
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: odValuesPanel.messageBoxHeight
        color: "white"
        radius: 5

        Label {
            objectName: "valuesMessage"
            anchors.fill: parent
            anchors.margins: 10
            text: plate_list.values_message
            color: TEXT_COLORS.error
            font.bold: true
            font.pointSize: 10
            fontSizeMode: Text.Fit
            minimumPointSize: 5
            wrapMode: Text.WordWrap
        }
    }

    Item {
        Layout.fillHeight: true
    }

    Button {
        objectName: "validateValuesButton"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Validate OD Values")
        highlighted: true
        icon.source: plate_list.values_validated ? "qrc:/bootstrap-icons-1.2.2/check2-square.svg"
                                                 : "qrc:/bootstrap-icons-1.2.2/question-square.svg"
        enabled: !plate_list.values_validated
        onClicked: plate_list.validate()
    }

    DataFileDialog {
        id: ds2Dialog
        objectName: "ds2Dialog"
        onChosen: function (file) { load(file) }
        function load(fileUrl) {
            plate_list.load_ds2_file(fileUrl)
        }
    }

    DataFileDialog {
        id: revelDialog
        objectName: "revelDialog"
        onChosen: function (file) { load(file) }
        function load(fileUrl) {
            plate_list.load_revel_file(fileUrl)
        }
    }

    DataFileDialog {
        id: erbaDialog
        objectName: "erbaDialog"
        onChosen: function (file) { load(file) }
        function load(fileUrl) {
            plate_list.load_erba_file(fileUrl)
        }
    }
}
