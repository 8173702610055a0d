import QtQuick 2.15
import QtQuick.Layouts 1.15

Item {
    id: well

    property color well_color: "#F0F0F0"
    property string well_name
    property string test_name
    property string od_value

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

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 5
            spacing: 3

            Item {
                Layout.fillHeight: true
            }
            WellLabel {
                id: testNameLabel
                text: well.test_name
            }
            WellLabel {
                id: odValueLabel
                text: well.od_value
            }
            WellLabel {
                id: typeLabel
                text: well.well_name
                font.bold: true
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }

    states: [
        State {
            name: "ALL_LABELS"
            PropertyChanges { target: testNameLabel; visible: true; opacity: 1; vertical: false }
            PropertyChanges { target: odValueLabel; visible: true; opacity: 1; vertical: false }
            PropertyChanges { target: typeLabel; vertical: false }
        },
        State {
            name: "HORIZONTAL"
            PropertyChanges { target: testNameLabel; visible: true; opacity: 0; vertical: false }
            PropertyChanges { target: odValueLabel; visible: true; opacity: 0; vertical: false }
            PropertyChanges { target: typeLabel; vertical: false }
        },
        State {
            name: "VERTICAL"
            PropertyChanges { target: testNameLabel; visible: false; vertical: true }
            PropertyChanges { target: odValueLabel; visible: false; vertical: true }
            PropertyChanges { target: typeLabel; vertical: true }
        }
    ]
}
