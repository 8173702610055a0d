import QtQuick.Dialogs 1.3

// The toolkit's file dialog. FileChooser uses it through these names only: selectExisting,
// fileUrl, folder and documentsFolder, which Qt 6's variant (qt6/) offers as well.
FileDialog {
    readonly property url documentsFolder: shortcuts.documents
}
