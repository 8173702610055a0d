import QtQuick 2.15

Item {
    property real wellSize
    property bool nextTabEnabled: plate_list.values_validated
    property bool previousTabEnabled: true
}
