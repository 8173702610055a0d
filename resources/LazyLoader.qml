import QtQuick 2.15

// Loads its file by URL the first time it is wanted and keeps the item from then on. Naming the
// item's type inline instead would make the type loader read that file and its modules (charts,
// dialogs) before the window's first frame.
Loader {
    property url file
    // The item's initial values; Qt.binding values stay bindings.
    property var itemProperties: ({})
    property bool wanted: false

    function load() {
        if (!item)
            setSource(file, itemProperties)
    }

    onWantedChanged: if (wanted) load()
    Component.onCompleted: if (wanted) load()
}
