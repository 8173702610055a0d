import QtQuick.Dialogs 1.3

// The toolkit's file dialog, opening in the user's documents folder. The panels use it through
// these names only, which Qt 6's variant (qt6/) offers as well.
FileDialog {
    folder: shortcuts.documents
}
