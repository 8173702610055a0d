import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Plain bindings rather than states: a grid shows hundreds of these labels, and a state group
// for each made up a fifth of the start-up.
Label {
    property bool vertical: false

    elide: Text.ElideRight
    fontSizeMode: Text.Fit
    minimumPixelSize: 1
    Layout.fillWidth: true
    Layout.rightMargin: vertical ? 4 : 0
    font.family: "Calibri Light"
    horizontalAlignment: vertical ? Text.AlignRight : Text.AlignHCenter
}
