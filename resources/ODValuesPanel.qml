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

    ReaderButton {
        objectName: "loadDs2Button"
        dialogName: "ds2Dialog"
        text: qsTr("Load DS2 OD Values")
        onChosen: function (file) { plate_list.load_ds2_file(file) }
    }

    ReaderButton {
        objectName: "loadRevelButton"
        dialogName: "revelDialog"
        text: qsTr("Load Revel OD Values")
        onChosen: function (file) { plate_list.load_revel_file(file) }
    }

    ReaderButton {
        objectName: "loadErbaButton"
        dialogName: "erbaDialog"
        text: qsTr("Load Erba OD Values")
        onChosen: function (file) { plate_list.load_erba_file(file) }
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

    MessageBox {
        Layout.preferredHeight: odValuesPanel.messageBoxHeight
        messageName: "valuesMessage"
        text: plate_list.values_message
    }

    Item {
        Layout.fillHeight: true
    }

    ValidateButton {
        objectName: "validateValuesButton"
        text: qsTr("Validate OD Values")
        validated: plate_list.values_validated
    }
}
