import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

Pane {
    id: informationPane

    property alias tabIndex: panelStack.currentIndex
    // The panel's settings; until it is made, the free layout and the normal direction.
    readonly property bool horizontal_layout: plateLayoutPanel.item
                                              ? plateLayoutPanel.item.horizontal_layout : false
    readonly property bool vertical_layout: plateLayoutPanel.item
                                            ? plateLayoutPanel.item.vertical_layout : false
    readonly property bool reverse_pipetting_direction: plateLayoutPanel.item
                                                        ? plateLayoutPanel.item.reverse_pipetting_direction
                                                        : false
    property alias nextTabEnabled: nextButton.enabled
    property alias previousTabEnabled: previousButton.enabled

    signal nextTab
    signal previousTab
    signal saveReport(url file_url)
    signal clearPlateLayout
    signal resetSettings
    signal loadPlateLayout
    signal openPopup(string message)

    Material.elevation: 6
    background: ElevationShadow {}

    onResetSettings: {
        if (plateLayoutPanel.item)
            plateLayoutPanel.item.resetSettings()
    }

    // The panels of the later tabs, with their buttons and file dialogs, are made when their tab
    // is first shown and kept from then on, as the pages are.
    component LazyPanel: LazyLoader {
        property int index
        wanted: panelStack.currentIndex === index
    }

    // The panels' signals, from the moment a panel exists.
    Connections {
        target: plateLayoutPanel.item
        function onClearPlateLayout() { informationPane.clearPlateLayout() }
        function onLoadPlateLayout() { informationPane.loadPlateLayout() }
    }
    Connections {
        target: testResultsPanel.item
        function onSaveReport(file_url) { informationPane.saveReport(file_url) }
        function onOpenPopup(message) { informationPane.openPopup(message) }
    }

    ColumnLayout {
        anchors.fill: parent

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/images/CorvanLogo.svg"
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 200
        }

        Rectangle {
            Layout.preferredHeight: 2
            Layout.fillWidth: true
            Layout.topMargin: 7
            Layout.bottomMargin: 25
            radius: 1
            color: "lightgrey"
        }

        StackLayout {
            id: panelStack
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Start
            ColumnLayout {
                // A run begins with typing: the first field has the keyboard.
                Component.onCompleted: userName.forceActiveFocus()

                Item {
                    Layout.fillHeight: true
                }

                GridLayout {
                    objectName: "startForm"
                    columns: 2
                    Layout.leftMargin: 5
                    Layout.rightMargin: 5
                    enabled: !plate_list.meta_data_validated

                    Label {
                        text: qsTr("User Name: ")
                        color: userName.acceptableInput ? "black" : TEXT_COLORS.error
                    }
                    MetaDataField {
                        id: userName
                        objectName: "userName"
                        Accessible.name: qsTr("User Name")
                        onAccepted: startButton.start()
                        text: plate_list.user_name
                    }
                    Label {
                        text: qsTr("Plate ID: ")
                        color: plateID.acceptableInput ? "black" : TEXT_COLORS.error
                    }
                    MetaDataField {
                        id: plateID
                        objectName: "plateID"
                        Accessible.name: qsTr("Plate ID")
                        onAccepted: startButton.start()
                        text: plate_list.plate_id
                    }
                    Label {
                        text: qsTr("ELISA Kit Lot Number: ")
                        color: elisaLotNumber.acceptableInput ? "black" : TEXT_COLORS.error
                    }
                    MetaDataField {
                        id: elisaLotNumber
                        objectName: "elisaLotNumber"
                        Accessible.name: qsTr("ELISA Kit Lot Number")
                        onAccepted: startButton.start()
                        text: plate_list.elisa_lot_number
                    }
                    Label {
                        text: qsTr("Tube Kit Lot Number: ")
                        color: tubeLotNumber.acceptableInput ? "black" : TEXT_COLORS.error
                    }
                    MetaDataField {
                        id: tubeLotNumber
                        objectName: "tubeLotNumber"
                        Accessible.name: qsTr("Tube Kit Lot Number")
                        onAccepted: startButton.start()
                        text: plate_list.tube_lot_number
                    }
                    Label {
                        objectName: "runDateLabel"
                        text: qsTr("Run Date: ")
                        color: runDate.filled ? "black" : TEXT_COLORS.error
                    }
                    TextField {
                        id: runDate

                        // The mask gives the shape; the date must also be a day of the calendar.
                        readonly property bool filled: acceptableInput && isCalendarDay(text)

                        function isCalendarDay(date) {
                            var parts = date.split(".").map(Number)
                            var day = new Date(parts[2], parts[1] - 1, parts[0])
                            return day.getFullYear() === parts[2] && day.getMonth() === parts[1] - 1
                                   && day.getDate() === parts[0]
                        }

                        objectName: "runDate"
                        Accessible.name: qsTr("Run Date")
                        Accessible.description: filled ? qsTr("dd.MM.yyyy")
                                                       : qsTr("Required: a day of the calendar, dd.MM.yyyy")
                        Layout.fillWidth: true
                        horizontalAlignment: TextInput.AlignRight
                        selectByMouse: true
                        inputMask: "99.99.D999;_"
                        text: plate_list.run_date
                        color: !enabled ? "grey" : filled ? "black" : TEXT_COLORS.error
                        onAccepted: startButton.start()
                    }
                }

                Button {
                    id: startButton

                    // Return in any field of the form starts the test, when the button would.
                    function start() {
                        if (enabled && !plate_list.meta_data_validated)
                            clicked()
                    }

                    objectName: "startButton"
                    Layout.fillWidth: true
                    highlighted: true
                    icon.source: "qrc:/bootstrap-icons-1.2.2/box-arrow-in-right.svg"
                    enabled: userName.acceptableInput && plateID.acceptableInput
                             && elisaLotNumber.acceptableInput && tubeLotNumber.acceptableInput
                             && runDate.filled
                    text: plate_list.meta_data_validated ? qsTr("Reset Test")
                                                         : enabled ? qsTr("Start Test")
                                                                   : qsTr("Please fill all the fields")
                    onClicked: {
                        if (!plate_list.meta_data_validated) {
                            plate_list.reset(userName.text, plateID.text, elisaLotNumber.text,
                                             tubeLotNumber.text, runDate.text)
                            return
                        }
                        plate_list.reset()
                        informationPane.clearPlateLayout()
                        informationPane.resetSettings()
                        userName.forceActiveFocus()
                    }
                }

                Item {
                    Layout.fillHeight: true
                }
            }

            LazyPanel {
                id: plateLayoutPanel
                index: 1
                file: "PlateLayoutPanel.qml"
                itemProperties: ({ objectName: "plateLayoutPanel" })
                // Also for a later tab: the OD values panel takes its height from this one.
                wanted: panelStack.currentIndex >= index
            }

            LazyPanel {
                index: 2
                file: "ODValuesPanel.qml"
                itemProperties: ({
                    objectName: "odValuesPanel",
                    messageBoxHeight: Qt.binding(() => plateLayoutPanel.item
                                                 ? plateLayoutPanel.item.modeBoxHeight : 0)
                })
            }

            // Standard Curve: no actions
            Item {}

            LazyPanel {
                id: testResultsPanel
                index: 4
                file: "TestResultsPanel.qml"
                itemProperties: ({ objectName: "testResultsPanel" })
            }
        }

        RowLayout {
            Layout.fillWidth: true

            // Equal shares: half the row each, without binding to the row's own width.
            Button {
                id: previousButton
                objectName: "previousButton"
                text: qsTr("Previous")
                highlighted: true
                icon.source: "qrc:/bootstrap-icons-1.2.2/chevron-left.svg"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: informationPane.previousTab()
            }
            Button {
                id: nextButton
                objectName: "nextButton"
                text: qsTr("Next")
                highlighted: true
                icon.source: "qrc:/bootstrap-icons-1.2.2/chevron-right.svg"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: informationPane.nextTab()
            }
        }
    }
}
