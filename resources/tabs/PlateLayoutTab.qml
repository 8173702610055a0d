import QtQuick 2.15

// Free layout edits one well at a time; horizontal and vertical layout fill groups of four wells
// in one step. Every edit goes straight to plate_model: the page keeps no copy of the layout.
Item {
    id: plateLayoutItem

    property real wellSize
    property bool nextTabEnabled: plate_list.plate_layout_validated
    property bool previousTabEnabled: true
    property bool horizontal_layout: false
    property bool vertical_layout: false
    property bool reverse_pipetting_direction: false

    signal clearPlateLayout

    readonly property bool freeLayout: !horizontal_layout && !vertical_layout
    readonly property var indexOffset: reverse_pipetting_direction ? [3, 2, 1, 0] : [0, 1, 2, 3]

    PlateGrid {
        id: plateGrid
        anchors.centerIn: parent
        wellSize: plateLayoutItem.wellSize
        wellName: "layoutWell"
        wellState: plateLayoutItem.vertical_layout ? "VERTICAL"
                 : plateLayoutItem.horizontal_layout ? "HORIZONTAL" : "ALL_LABELS"
        // In free layout a well opens its editor; the other modes work the group selectors.
        wellsClickable: plateLayoutItem.freeLayout
        onWellClicked: function (index, entry) {
            if (plateLayoutItem.freeLayout)
                plateGrid.overlayItem.editWell(index, entry)
        }

        overlay: Item {
            function editWell(row, entry) {
                wellEditor.edit(row, entry)
            }

            // Clearing resets the controls only; the wells keep what was written.
            Connections {
                target: plateLayoutItem
                function onClearPlateLayout() {
                    for (var g = 0; g < horizontalGroups.count; ++g)
                        horizontalGroups.itemAt(g).clear()
                    for (g = 0; g < verticalGroups.count; ++g)
                        verticalGroups.itemAt(g).clear()
                }
            }

            Grid {
                objectName: "horizontalOverlay"
                visible: plateLayoutItem.horizontal_layout
                columns: plate_list.columns / 4
                rows: plate_list.rows

                // A mode's groups exist only while it is on: they are many controls, and
                // leaving the mode empties them anyway.
                Repeater {
                    id: horizontalGroups
                    model: plateLayoutItem.horizontal_layout ? plate_list.columns / 4 * plate_list.rows
                                                             : 0

                    WellGroup {
                        objectName: "horizontalGroup" + index
                        width: 4 * plateLayoutItem.wellSize
                        height: plateLayoutItem.wellSize
                        wells: [0, 1, 2, 3].map(function (k) { return 4 * index + k })
                        indexOffset: plateLayoutItem.indexOffset
                    }
                }
            }

            Item {
                objectName: "verticalOverlay"
                anchors.fill: parent
                visible: plateLayoutItem.vertical_layout

                Repeater {
                    id: verticalGroups
                    model: plateLayoutItem.vertical_layout ? plate_list.rows / 4 * plate_list.columns
                                                           : 0

                    // Laid out like a horizontal group ending at the column's left edge, then
                    // turned up about that corner: it covers the column, read from the bottom.
                    WellGroup {
                        readonly property int groupRow: Math.floor(index / plate_list.columns)
                        readonly property int column: index % plate_list.columns

                        objectName: "verticalGroup" + index
                        width: 4 * plateLayoutItem.wellSize
                        height: plateLayoutItem.wellSize
                        x: (column - 4) * plateLayoutItem.wellSize
                        y: groupRow * 4 * plateLayoutItem.wellSize
                        transformOrigin: Item.TopRight
                        rotation: -90
                        wells: [0, 1, 2, 3].map(function (k) {
                            return (4 * groupRow + k) * plate_list.columns + column
                        })
                        indexOffset: plateLayoutItem.indexOffset
                    }
                }
            }

            WellEditor {
                id: wellEditor
                objectName: "wellEditor"
                wellSize: plateLayoutItem.wellSize
            }
        }
    }
}
