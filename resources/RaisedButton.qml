import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15

// The style's raised button, but its elevation shadow is a picture of the style's own
// (scripts/render-elevation-shadows.sh): the style draws it through two offscreen layers and three
// glow shaders per button, which on a software renderer took a large share of the start-up.
Button {
    id: control

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: control.Material.buttonHeight
        radius: 2
        // The fill of Qt 5.15's raised button in the light theme, which the shadow pictures were
        // taken with. Qt 6.5's style has other colours and makes them a function of the state.
        color: "#D6D7D7"

        // Beneath the fill. The middle of the picture, from 12 pixels inside the button at the
        // sides, 18 at the top and 9 at the bottom, is the same in every row and column.
        BorderImage {
            objectName: "shadow"
            z: -1
            anchors.fill: parent
            anchors.margins: -20
            border.left: 32
            border.right: 32
            border.top: 38
            border.bottom: 29
            // One texel per pixel at the borders, as the style's layers draw.
            smooth: false
            // The style's elevations of a raised button: 2 at rest, 8 while pressed.
            source: control.enabled ? "qrc:/images/button-elevation-" + control.Material.elevation
                                      + ".png" : ""
        }

        Ripple {
            clipRadius: 2
            width: parent.width
            height: parent.height
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: control.Material.rippleColor
        }
    }
}
