import QtCore
import QtQuick.Dialogs

// Qt 6's file dialog under the names of Qt 5's that the panels use (qt5/), opening in the user's
// documents folder.
FileDialog {
    property bool selectExisting: true
    readonly property url fileUrl: selectedFile

    currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
    fileMode: selectExisting ? FileDialog.OpenFile : FileDialog.SaveFile
}
