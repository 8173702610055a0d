import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A panel's white box with the back end's message on its step, in red, shrinking to fit.
Rectangle {
    property alias text: message.text
    property alias messageName: message.objectName

    Layout.fillWidth: true
    color: "white"
    radius: 5

    Label {
        id: message
        anchors.fill: parent
        anchors.margins: 10
        color: TEXT_COLORS.error
        font.bold: true
        font.pointSize: 10
        fontSizeMode: Text.Fit
        minimumPointSize: 5
        wrapMode: Text.WordWrap
    }
}
