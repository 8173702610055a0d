import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

Pane {
    id: topBar

    readonly property string websiteAddress: "https://www.corvan.example"
    // Made when first opened and kept: their logo and rich text took a share of the start-up
    // for something most runs never show.
    property Popup helpPopup
    property Popup aboutPopup

    signal openPopup(string message)

    RowLayout {
        anchors.fill: parent
        spacing: 20

        Item {
            Layout.fillWidth: true
        }
        RaisedButton {
            objectName: "helpButton"
            text: qsTr("Help")
            icon.source: "qrc:/bootstrap-icons-1.2.2/question-circle.svg"
            leftPadding: 20
            rightPadding: 20
            onClicked: {
                if (!helpPopup)
                    helpPopup = helpPopupComponent.createObject(topBar)
                helpPopup.open()
            }
        }
        RaisedButton {
            objectName: "aboutButton"
            text: qsTr("About")
            icon.source: "qrc:/bootstrap-icons-1.2.2/info-circle.svg"
            leftPadding: 20
            rightPadding: 20
            onClicked: {
                if (!aboutPopup)
                    aboutPopup = aboutPopupComponent.createObject(topBar)
                aboutPopup.open()
            }
        }
        RaisedButton {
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
                    objectName: "popupText"
                    lineHeight: 2
                    textFormat: Text.RichText
                    linkColor: TEXT_COLORS.accent
                    onLinkActivated: function (link) {
                        if (!Qt.openUrlExternally(link))
                            topBar.openPopup(link + qsTr(" could not be opened: no application could be started to show it."))
                    }
                }
            }
        }
    }

    Component {
        id: helpPopupComponent

        LogoPopup {
            objectName: "helpPopup"
            text: APPLICATION_NAME_TM + " Analysis Software<br>Please visit <a href=\""
                  + websiteAddress + "\">" + websiteAddress + "</a> for help."
        }
    }

    Component {
        id: aboutPopupComponent

        LogoPopup {
            objectName: "aboutPopup"
            text: APPLICATION_NAME_TM + " Analysis Software<br>Version: " + VERSION_NUMBER
                  + "<br>Company Name: CORVAN GmbH"
        }
    }
}
