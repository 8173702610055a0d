import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtCharts 2.15

// The least a window of this kind shows: a tab bar, a plate grid and a chart, with the same
// modules and style as the program.
ApplicationWindow {
    visible: true
    minimumWidth: 1280
    minimumHeight: 720
    title: "Reference"

    ColumnLayout {
        anchors.fill: parent

        TabBar {
            Layout.fillWidth: true
            TabButton { text: "Start" }
            TabButton { text: "Plate Layout" }
            TabButton { text: "OD Values" }
            TabButton { text: "Standard Curve" }
            TabButton { text: "Test Results" }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                columns: 12
                spacing: 4
                Repeater {
                    model: 96
                    Rectangle {
                        width: 56
                        height: 56
                        radius: 28
                        color: "#F0F0F0"
                        border.color: "grey"
                        Label {
                            anchors.centerIn: parent
                            text: String.fromCharCode(65 + Math.floor(index / 12)) + (index % 12 + 1)
                        }
                    }
                }
            }

            ChartView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Chart"
                antialiasing: true
                ValueAxis { id: axisX; min: -2; max: 2 }
                ValueAxis { id: axisY; min: -2; max: 2 }
                LineSeries {
                    axisX: axisX
                    axisY: axisY
                    XYPoint { x: -1; y: -1 }
                    XYPoint { x: 1; y: 1 }
                }
            }
        }
    }
}
