import QtQuick.Dialogs 1.3

// Asks for an existing reader export; any file name is allowed.
FileDialog {
    title: qsTr("Please choose a data file")
    folder: shortcuts.documents
    selectExisting: true
}
