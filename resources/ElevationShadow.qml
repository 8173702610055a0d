import QtQuick 2.15
import QtQuick.Controls.Material 2.15

// A pane's background with its Material elevation shadow, drawn from a picture of the style's own
// (scripts/render-elevation-shadows.sh) stretched in its uniform middle, which begins 20 pixels
// inside the pane: the panes are taller and wider than twice that. The style draws the shadow
// through two offscreen layers per pane, which on a software renderer took much of the start-up
// and memory. Pictures exist for the elevations the window uses.
Item {
    // The pane's, whose child this background is.
    readonly property int elevation: parent ? parent.Material.elevation : 0

    BorderImage {
        anchors.fill: parent
        anchors.margins: -32
        border.left: 52
        border.top: 52
        border.right: 52
        border.bottom: 52
        // One texel per pixel at the borders, as the style's layers draw.
        smooth: false
        source: elevation > 0 ? "qrc:/images/elevation-" + elevation + ".png" : ""
    }
}
