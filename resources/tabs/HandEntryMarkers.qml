import QtQuick 2.15
import QtQuick.Controls 2.15

// Marks the wells whose OD value a person typed or pasted: a small dark corner at the top right
// of the well, outside its white circle and clear of its text. A plate grid's overlay: it makes a
// mark only for such wells, so the grid's cells carry nothing for it.
Item {
    id: markers

    property real wellSize
    // The wells entered by hand, { well, source }, as the model tells them.
    property var entries: []

    readonly property int sourceRole: Qt.UserRole + 5 // wellODSource
    // Within the corner the circle leaves free, and above the lines of text in the smallest well.
    readonly property real size: Math.round(Math.max(6, Math.min(12, wellSize * 0.15)))

    function update() {
        var found = []
        for (var well = 0; well < plate_model.rowCount(); ++well) {
            var source = plate_model.data(plate_model.index(well, 0), sourceRole)
            if (source === "typed" || source === "pasted")
                found.push({ well: well, source: source })
        }
        entries = found
    }

    Component.onCompleted: update()

    // Once per turn of the event loop: a paste changes one well after the other.
    Connections {
        target: plate_model
        function onDataChanged() { Qt.callLater(markers.update) }
        function onModelReset() { Qt.callLater(markers.update) }
    }

    Repeater {
        model: markers.entries

        Item {
            objectName: "handEntryMarker" + modelData.well
            x: (modelData.well % plate_list.columns + 1) * markers.wellSize - width
            y: Math.floor(modelData.well / plate_list.columns) * markers.wellSize
            width: markers.size
            height: width
            clip: true

            // A square turned on its corner, cut by the item to a triangle.
            Rectangle {
                width: parent.width * Math.SQRT2
                height: width
                x: parent.width - width / 2
                y: -height / 2
                rotation: 45
                color: "#37474F"
            }

            HoverHandler {
                id: hover
            }

            ToolTip.visible: hover.hovered
            ToolTip.text: modelData.source === "pasted" ? qsTr("OD value pasted from the clipboard")
                                                        : qsTr("OD value typed by hand")
        }
    }
}
