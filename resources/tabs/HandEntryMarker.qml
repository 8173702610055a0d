import QtQuick 2.15
import QtQuick.Controls 2.15

// Marks a well whose OD value a person typed or pasted: a small dark corner at the top right of
// the well, outside its white circle and clear of its text. Anchor it to the well's top right.
// It is made only for such wells, so an unmarked plate costs one empty loader per well.
Loader {
    id: marker

    // The well's wellODSource.
    property string odSource
    property real wellSize

    objectName: "handEntryMarker"
    active: odSource === "typed" || odSource === "pasted"
    // Within the corner the circle leaves free, and above the lines of text in the smallest well.
    width: Math.round(Math.max(6, Math.min(12, wellSize * 0.15)))
    height: width

    sourceComponent: Item {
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
        ToolTip.text: marker.odSource === "pasted" ? qsTr("OD value pasted from the clipboard")
                                                   : qsTr("OD value typed by hand")
    }
}
