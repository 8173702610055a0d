import QtQuick 2.15
import QtQuick.Controls 2.15

// The plate as every page shows it: column numbers above, row letters on the left, one cell per
// well of plate_model. Pages supply the cell and may put an overlay over the wells.
Column {
    id: plateGrid

    property real wellSize
    property Component wellDelegate
    // Drawn over the wells, in the wells' coordinates.
    property Component overlay
    readonly property alias overlayItem: overlayLoader.item

    Row {
        anchors.right: parent.right

        Repeater {
            model: plate_list.columns

            Rectangle {
                width: plateGrid.wellSize
                height: plateGrid.wellSize / 2
                color: "lightgrey"
                border.color: "white"
                border.width: 1
                opacity: 0.4

                Label {
                    anchors.centerIn: parent
                    text: index + 1
                    font.pointSize: 12
                }
            }
        }
    }

    Row {
        Column {
            Repeater {
                model: plate_list.rows

                Rectangle {
                    width: plateGrid.wellSize / 2
                    height: plateGrid.wellSize
                    color: "lightgrey"
                    border.color: "white"
                    border.width: 1
                    opacity: 0.4

                    Label {
                        anchors.centerIn: parent
                        text: ["A", "B", "C", "D", "E", "F", "G", "H"][index]
                        font.pointSize: 12
                    }
                }
            }
        }

        Item {
            id: wellArea
            width: plateGrid.wellSize * plate_list.columns
            height: plateGrid.wellSize * plate_list.rows

            Grid {
                columns: plate_list.columns
                rows: plate_list.rows

                Repeater {
                    model: plate_model
                    delegate: plateGrid.wellDelegate
                }
            }

            Loader {
                id: overlayLoader
                anchors.fill: parent
                sourceComponent: plateGrid.overlay
            }
        }
    }
}
