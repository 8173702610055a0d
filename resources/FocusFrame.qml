import QtQuick 2.15

// Where the keyboard is, plainly: the style marks a focused control with little more than a
// darker shade. A black frame with a white inner line stands out on every colour of the window.
// It lies over the control that has the keyboard's focus, when the keyboard brought it there.
Rectangle {
    id: frame

    property Item target
    // Where the frame waits while no control shows it.
    property Item home
    // Controls tell whether the keyboard brought their focus; the wells take it only from it.
    readonly property bool shown: target !== null && target.visible
                                  && (target.visualFocus === true
                                      || target.focusReason === Qt.TabFocusReason
                                      || target.focusReason === Qt.BacktabFocusReason)

    objectName: "focusFrame"
    visible: shown
    parent: shown ? target : home
    anchors.fill: parent
    z: 1000
    color: "transparent"
    border.color: "black"
    border.width: 3

    Rectangle {
        anchors.fill: parent
        anchors.margins: frame.border.width
        color: "transparent"
        border.color: "white"
        border.width: 1
    }
}
