// Asks for an existing reader export; any file name is allowed.
DocumentsFileDialog {
    title: qsTr("Please choose a data file")
    selectExisting: true
}
