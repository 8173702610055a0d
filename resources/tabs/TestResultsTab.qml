import QtQuick 2.15

Item {
    property real wellSize
    property bool nextTabEnabled: false
    property bool previousTabEnabled: true
}
