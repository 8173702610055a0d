import QtQuick 2.15
import "Files.js" as Files

// The program's file dialog. It opens where the user last chose a file in this run, and a file to
// be written gets the default suffix when its name has none. The toolkit's dialog underneath
// differs between Qt 5 and Qt 6 (qt5/ToolkitFileDialog.qml, qt6/).
ToolkitFileDialog {
    // The file the user chose, as it is to be used.
    signal chosen(url file)

    function openInLastFolder() {
        open()
        // Set once it shows: the first dialog of a run would start in the working folder.
        folder = Files.folderOr(documentsFolder)
    }

    folder: documentsFolder
    onAccepted: {
        Files.remember(fileUrl)
        chosen(selectExisting || defaultSuffix === "" ? fileUrl
                                                      : Files.withSuffix(fileUrl, defaultSuffix))
    }
}
