import QtQuick 2.15

Item {
    id: plateLayoutItem

    property real wellSize
    property bool nextTabEnabled: plate_list.plate_layout_validated
    property bool previousTabEnabled: true
    property bool horizontal_layout: false
    property bool vertical_layout: false
    property bool reverse_pipetting_direction: false

    signal clearPlateLayout
}
