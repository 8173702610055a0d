import QtQuick 2.15

Item {
    id: well

    property color well_color: "#F0F0F0"
    property string well_name
    property string test_name
    property string od_value

    // A well takes the focus from the keyboard only, so the focus frame always shows on it.
    readonly property bool visualFocus: activeFocus

    signal clicked

    state: "ALL_LABELS"

    MouseArea {
        anchors.centerIn: parent
        width: Math.min(well.width, well.height)
        height: width
        onClicked: well.clicked()

        Rectangle {
            anchors.fill: parent
            color: well.well_color
            border.color: "white"
            border.width: 1
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.85
            height: width
            radius: width / 2
            color: "white"
            border.color: "white"
            border.width: 1
        }

        // The lines where a column layout with a filler above and below them would put them:
        // centred within margins of 5, and running over the bottom when the cell is too small for
        // them. A positioner costs far less than a layout in each of a grid's 96 cells.
        Column {
            readonly property real room: parent.height - 10

            x: 5
            // The layout's spacing of 3 also lies between the fillers and the lines.
            y: 5 + 3 + Math.round(Math.max(0, (room - 2 * 3 - height) / 2))
            width: Math.round(parent.width - 10)
            spacing: 3

            WellLabel {
                id: testNameLabel
                objectName: "testNameLine"
                // With the OD line: hidden but keeping its place in the horizontal state, taking
                // none in the vertical.
                visible: well.state !== "VERTICAL"
                opacity: well.state === "HORIZONTAL" ? 0 : 1
                vertical: well.state === "VERTICAL"
                text: well.test_name
            }
            WellLabel {
                id: odValueLabel
                objectName: "odValueLine"
                visible: well.state !== "VERTICAL"
                opacity: well.state === "HORIZONTAL" ? 0 : 1
                vertical: well.state === "VERTICAL"
                text: well.od_value
            }
            WellLabel {
                id: typeLabel
                objectName: "typeLine"
                vertical: well.state === "VERTICAL"
                text: well.well_name
                font.bold: true
            }
        }
    }

    // The lines follow the state by bindings, which cost less to set up than the changes of a
    // state group in each of a grid's 96 cells.
    states: [
        State {
            name: "ALL_LABELS"
        },
        State {
            name: "HORIZONTAL"
        },
        State {
            name: "VERTICAL"
        }
    ]
}
