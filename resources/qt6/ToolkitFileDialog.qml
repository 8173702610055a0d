import Qt.labs.platform

// Qt 6's file dialog under the names of Qt 5's that FileChooser uses (qt5/). As Qt 5's does, it
// shows the desktop's own dialog where there is one and Qt's widget dialog elsewhere; Qt 6's
// QtQuick.Dialogs would draw a dialog of its own inside the window instead.
FileDialog {
    property bool selectExisting: true
    readonly property url fileUrl: file
    readonly property url documentsFolder:
        StandardPaths.writableLocation(StandardPaths.DocumentsLocation)

    fileMode: selectExisting ? FileDialog.OpenFile : FileDialog.SaveFile
}
