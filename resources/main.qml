import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

ApplicationWindow {
    id: window
    visible: true
    minimumWidth: 1280
    minimumHeight: 720
    title: qsTr("CORVAN " + APPLICATION_NAME_TM + " Analysis Software")

    FocusFrame {
        home: window.contentItem
        target: window.activeFocusItem
    }

    // The tabs in turn, as in other tabbed windows; a tab that is not open yet is passed over.
    Shortcut {
        sequences: ["Ctrl+Tab"]
        onActivated: data.switchTab(1)
    }
    Shortcut {
        sequences: [StandardKey.PreviousChild, "Ctrl+Shift+Tab", "Ctrl+Shift+Backtab"]
        onActivated: data.switchTab(-1)
    }

    // The back end's messages arrive here (connected at start-up).
    function showPopup(text) {
        popup_label.text = text
        popup.open()
    }

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Information {
                id: informationPane
                objectName: "informationPane"
                Layout.fillHeight: true
                tabIndex: data.tabIndex
                nextTabEnabled: data.nextTabEnabled
                previousTabEnabled: data.previousTabEnabled
                onNextTab: data.nextTab()
                onPreviousTab: data.previousTab()
                onSaveReport: function (file_url) { data.saveReport(file_url) }
                onClearPlateLayout: data.clearPlateLayout()
                onLoadPlateLayout: window.showPopup(qsTr("Loading plate layout from file..."))
                onOpenPopup: function (message) { window.showPopup(message) }
            }

            Data {
                id: data
                objectName: "data"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: 3
                Layout.bottomMargin: 3
                horizontal_layout: informationPane.horizontal_layout
                vertical_layout: informationPane.vertical_layout
                reverse_pipetting_direction: informationPane.reverse_pipetting_direction
                onOpenPopup: function (message) { window.showPopup(message) }
            }
        }
    }

    Popup {
        id: popup
        objectName: "popup"
        // Said by assistive technology when the popup opens.
        property string accessibleName: qsTr("Message")
        // Where the keyboard was before: it goes back there when the popup closes.
        property Item opener

        onAboutToShow: opener = window.activeFocusItem
        onClosed: {
            if (opener)
                opener.forceActiveFocus()
        }
        modal: true
        focus: true
        anchors.centerIn: Overlay.overlay
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        contentItem: Pane {
            // Selectable, so that a path in a message can be copied.
            TextArea {
                id: popup_label
                objectName: "popup_label"
                padding: 30
                font.pointSize: 12
                readOnly: true
                selectByMouse: true
                background: null
                Accessible.name: qsTr("Message text")
            }
        }
    }
}
