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
        onClicked: ds2Dialog.open()
    }

    Button {
        objectName: "loadRevelButton"
        Layout.fillWidth: true
        text: qsTr("Load Revel OD Values")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/upload.svg"
        onClicked: revelDialog.open()
    }

    Button {
        objectName: "loadErbaButton"
        Layout.fillWidth: true
        text: qsTr("Load Erba OD Values")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/upload.svg"
        onClicked: erbaDialog.open()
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
            color: "Red"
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
        onAccepted: load(fileUrl)
        function load(fileUrl) {
            plate_list.load_ds2_file(fileUrl)
        }
    }

    DataFileDialog {
        id: revelDialog
        objectName: "revelDialog"
        onAccepted: load(fileUrl)
        function load(fileUrl) {
            plate_list.load_revel_file(fileUrl)
        }
    }

    DataFileDialog {
        id: erbaDialog
        objectName: "erbaDialog"
        onAccepted: load(fileUrl)
        function load(fileUrl) {
            plate_list.load_erba_file(fileUrl)
        }
    }
}
