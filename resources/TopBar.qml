import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

Pane {
    id: topBar

    readonly property string websiteAddress: "https://www.corvan.example"

    RowLayout {
        anchors.fill: parent
        spacing: 20

        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "helpButton"
            text: qsTr("Help")
            icon.source: "qrc:/bootstrap-icons-1.2.2/question-circle.svg"
            leftPadding: 20
            rightPadding: 20
            onClicked: helpPopup.open()
        }
        Button {
            objectName: "aboutButton"
            text: qsTr("About")
            icon.source: "qrc:/bootstrap-icons-1.2.2/info-circle.svg"
            leftPadding: 20
            rightPadding: 20
            onClicked: aboutPopup.open()
        }
        Button {
            objectName: "exitButton"
            text: qsTr("Exit")
            icon.source: "qrc:/bootstrap-icons-1.2.2/box-arrow-in-right.svg"
            leftPadding: 20
            rightPadding: 20
            onClicked: Qt.quit()
        }
    }

    component LogoPopup: Popup {
        property alias text: popupText.text

        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        contentItem: Pane {
            RowLayout {
                spacing: 30
                Image {
                    source: "qrc:/images/CorvanLogo.svg"
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 200
                }
                Label {
                    id: popupText
                    lineHeight: 2
                    textFormat: Text.RichText
                    onLinkActivated: Qt.openUrlExternally(link)
                }
            }
        }
    }

    LogoPopup {
        id: helpPopup
        objectName: "helpPopup"
        text: APPLICATION_NAME_TM + " Analysis Software<br>Please visit <a href=\"" + websiteAddress
              + "\">" + websiteAddress + "</a> for help."
    }

    LogoPopup {
        id: aboutPopup
        objectName: "aboutPopup"
        text: APPLICATION_NAME_TM + " Analysis Software<br>Version: " + VERSION_NUMBER
              + "<br>Company Name: CORVAN GmbH"
    }
}
