import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

Label {
    id: wellLabel

    elide: Text.ElideRight
    fontSizeMode: Text.Fit
    minimumPixelSize: 1
    Layout.fillWidth: true
    font.family: "Calibri Light"
    horizontalAlignment: Text.AlignHCenter
    state: "HORIZONTAL"

    states: [
        State {
            name: "HORIZONTAL"
            PropertyChanges {
                target: wellLabel
                horizontalAlignment: Text.AlignHCenter
                Layout.rightMargin: 0
            }
        },
        State {
            name: "VERTICAL"
            PropertyChanges {
                target: wellLabel
                horizontalAlignment: Text.AlignRight
                Layout.rightMargin: 4
            }
        }
    ]
}
