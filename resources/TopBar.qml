import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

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

    // Opens a link of a popup's text, or says that nothing could.
    function openLink(link) {
        if (!Qt.openUrlExternally(link))
            openPopup(link + qsTr(" could not be opened: no application could be started to show it."))
    }

    component LogoPopup: Popup {
        id: logoPopup

        property alias text: popupText.text
        // What assistive technology calls the popup.
        property string accessibleName
        // The text's link, which Return opens as a click does.
        property string link
        // Where the keyboard was before: it goes back there when the popup closes.
        property Item opener

        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onAboutToShow: opener = parent.Window.activeFocusItem
        onClosed: {
            if (opener)
                opener.forceActiveFocus()
        }
        contentItem: Pane {
            Keys.onReturnPressed: {
                if (logoPopup.link !== "")
                    topBar.openLink(logoPopup.link)
            }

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
                    onLinkActivated: function (link) { topBar.openLink(link) }
                    // Read as plain text; the markup would be spoken.
                    Accessible.name: text.replace(/<br>/g, ". ").replace(/<[^>]*>/g, "")
                    Accessible.description: logoPopup.link !== ""
                                            ? qsTr("Return opens %1.").arg(logoPopup.link) : ""
                }
            }
        }
    }

    Component {
        id: helpPopupComponent

        LogoPopup {
            objectName: "helpPopup"
            accessibleName: qsTr("Help")
            link: websiteAddress
            text: APPLICATION_NAME_TM + " Analysis Software<br>Please visit <a href=\""
                  + websiteAddress + "\">" + websiteAddress + "</a> for help."
        }
    }

    Component {
        id: aboutPopupComponent

        LogoPopup {
            objectName: "aboutPopup"
            accessibleName: qsTr("About")
            text: APPLICATION_NAME_TM + " Analysis Software<br>Version: " + VERSION_NUMBER
                  + "<br>Company Name: " + COMPANY_NAME
        }
    }
}
