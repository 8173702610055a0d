import QtQuick 2.15
import QtQuick.Controls 2.15

ApplicationWindow {
    id: window
    visible: true
    minimumWidth: 1280
    minimumHeight: 720
    title: qsTr("CORVAN " + APPLICATION_NAME_TM + " Analysis Software")

    function showPopup(text) {
        popup_label.text = text
        popup.open()
    }

    Popup {
        id: popup
        modal: true
        focus: true
        anchors.centerIn: Overlay.overlay
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        contentItem: Pane {
            Label {
                id: popup_label
                padding: 30
                font.pointSize: 12
            }
        }
    }
}
