import QtQuick 2.15
import QtQuick.Controls 2.15
import "OdText.js" as OdText
import "WellIds.js" as WellIds

// The plate as every page shows it: column numbers above, row letters on the left, one cell per
// well of plate_model, and an overlay over the wells where a page needs one. The cells are the
// wells of wellDelegate; a page with cells of its own (the OD fields) supplies another.
//
// The keyboard reaches the plate with Tab at its current well; the arrow keys move between the
// wells (keys a cell does not use itself come up to the grid), and Return or Space works a well.
Column {
    id: plateGrid

    property real wellSize
    // The cells' object names: the prefix and the model row.
    property string wellName: "well"
    property bool colorByResult: false
    property string wellState: "ALL_LABELS"
    // What a click or Return on a well does, if anything; the result tells assistive technology.
    property bool wellsClickable: false
    // The well the keyboard is at.
    property int currentIndex: 0
    property Component wellDelegate: Well {
        objectName: plateGrid.wellName + index
        width: plateGrid.wellSize
        height: plateGrid.wellSize
        well_color: plateGrid.colorByResult ? model.wellTestResultColor : model.wellColor
        well_name: model.wellType
        test_name: model.wellName
        od_value: OdText.shown(model.wellODValue)
        state: plateGrid.wellState
        // Kept while it has the focus, which Qt refuses to take away (see the OD fields).
        activeFocusOnTab: index === plateGrid.currentIndex || activeFocus
        onActiveFocusChanged: {
            if (activeFocus)
                plateGrid.currentIndex = index
        }
        onClicked: plateGrid.wellClicked(index, model)
        Keys.onPressed: function (event) {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    || event.key === Qt.Key_Space) {
                plateGrid.wellClicked(index, model)
                event.accepted = plateGrid.wellsClickable
            }
        }
        Accessible.role: plateGrid.wellsClickable ? Accessible.Button : Accessible.Cell
        Accessible.name: plateGrid.describe(index, model.wellName, model.wellType,
                                            od_value, plateGrid.colorByResult
                                            ? model.wellTestResult : "")
        Accessible.focusable: true
        Accessible.onPressAction: plateGrid.wellClicked(index, model)
    }
    // Drawn over the wells, in the wells' coordinates.
    property Component overlay
    readonly property alias overlayItem: overlayLoader.item

    signal wellClicked(int index, var entry)

    // A well as a screen reader says it: "A1, Sample 1, TB A, OD 0.512, Positive".
    function describe(index, name, type, od, result) {
        var parts = [WellIds.identifier(index, plate_list.columns)]
        if (name !== "")
            parts.push(name)
        parts.push(type !== "" ? type : qsTr("no role"))
        if (od !== "")
            parts.push(qsTr("OD ") + od)
        if (result !== "" && result !== "Not Evaluated")
            parts.push(result)
        return parts.join(", ")
    }

    // A cell whose keyboard target is a control of its own (the OD field) names it focusTarget.
    function focusWell(index) {
        var cell = wells.itemAt(index)
        if (!cell)
            return
        // The well that takes the focus makes itself current.
        var target = cell.focusTarget ? cell.focusTarget : cell
        target.forceActiveFocus(Qt.TabFocusReason)
    }

    Keys.onPressed: function (event) {
        var columns = plate_list.columns
        var column = currentIndex % columns
        var target = -1
        if (event.key === Qt.Key_Left && column > 0)
            target = currentIndex - 1
        else if (event.key === Qt.Key_Right && column < columns - 1)
            target = currentIndex + 1
        else if (event.key === Qt.Key_Up && currentIndex >= columns)
            target = currentIndex - columns
        else if (event.key === Qt.Key_Down && currentIndex + columns < wells.count)
            target = currentIndex + columns
        else if (event.key === Qt.Key_Home)
            target = currentIndex - column
        else if (event.key === Qt.Key_End)
            target = currentIndex - column + columns - 1
        if (target < 0)
            return
        focusWell(target)
        event.accepted = true
    }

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
                    // Every well's name says its column.
                    Accessible.ignored: true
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
                        // Every well's name says its row.
                        Accessible.ignored: true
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
                    id: wells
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
