import QtQuick 2.15
import QtQuick.Dialogs 1.3
import "Files.js" as Files

// The program's file dialog. It opens where the user last chose a file in this run, and a file to
// be written gets the default suffix when its name has none.
FileDialog {
    // The file the user chose, as it is to be used.
    signal chosen(url file)

    function openInLastFolder() {
        open()
        // Set once it shows: the first dialog of a run would start in the working folder.
        folder = Files.folderOr(shortcuts.documents)
    }

    folder: shortcuts.documents
    onAccepted: {
        Files.remember(fileUrl)
        chosen(selectExisting || defaultSuffix === "" ? fileUrl
                                                      : Files.withSuffix(fileUrl, defaultSuffix))
    }
}
