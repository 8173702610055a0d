import QtQuick 2.15

Item {
    property real wellSize
    property bool nextTabEnabled: plate_list.meta_data_validated
    property bool previousTabEnabled: false

    PlateGrid {
        anchors.centerIn: parent
        wellSize: parent.wellSize
        wellName: "startWell"
    }
}
