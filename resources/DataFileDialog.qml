// Asks for an existing reader export; any file name is allowed.
FileChooser {
    title: qsTr("Please choose a data file")
    selectExisting: true
}
