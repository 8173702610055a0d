import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Loads the OD values of one reader's export, chosen in the button's own file dialog.
Button {
    id: button

    property alias dialogName: dialog.objectName

    signal chosen(url file)

    Layout.fillWidth: true
    highlighted: true
    icon.source: "qrc:/bootstrap-icons-1.2.2/upload.svg"
    onClicked: dialog.openInLastFolder()

    DataFileDialog {
        id: dialog
        onChosen: function (file) { button.chosen(file) }
    }
}
