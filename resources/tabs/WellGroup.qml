import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "WellIds.js" as WellIds

// Four neighbouring wells filled in one step: left unused, one sample's four controls, or one
// standard. The group only writes to plate_model; it never reads the wells back.
Item {
    id: group

    // Model rows of the four wells, from the left (or from the top).
    property var wells: [0, 1, 2, 3]
    // Entry p names the well that receives the value meant for pipetting position p.
    property var indexOffset: [0, 1, 2, 3]

    readonly property int nameRole: Qt.UserRole
    readonly property int typeRole: Qt.UserRole + 2
    readonly property bool isSample: selector.currentIndex === 1
    readonly property bool isStandard: selector.currentIndex === 2
    // What a screen reader says of the group's controls, e.g. "Group A1 to A4".
    readonly property string groupName: qsTr("Group %1 to %2")
                                        .arg(WellIds.identifier(wells[0], plate_list.columns))
                                        .arg(WellIds.identifier(wells[3], plate_list.columns))

    function clear() {
        selector.currentIndex = -1
        nameField.text = ""
    }

    // indexOffset is read at every write, so the reverse switch applies to the next choice.
    function write(role, values) {
        for (var p = 0; p < values.length; ++p)
            plate_model.setData(plate_model.index(wells[indexOffset[p]], 0), values[p], role)
    }

    function choose(item) {
        if (item === 1) {
            write(typeRole, ["NC", "TB A", "TB B", "PC"])
        } else if (item === 2) {
            write(nameRole, ["Standard", "Standard", "Standard", "Standard"])
            write(typeRole, ["S1", "S2", "S3", "S4"])
        } else {
            write(typeRole, ["", "", "", ""])
        }
    }

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.topMargin: 4
        anchors.rightMargin: 4
        anchors.bottomMargin: 4
        color: "white"
        opacity: 0.3
        radius: 20
    }

    Rectangle {
        objectName: "groupBorder"
        anchors.fill: box
        radius: box.radius
        color: "transparent"
        border.width: 3
        border.color: group.isSample || group.isStandard ? "black" : "lightgrey"
    }

    RowLayout {
        anchors.top: parent.top
        anchors.topMargin: 7
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12

        ComboBox {
            id: selector
            objectName: "groupSelector"
            Accessible.name: group.groupName
            model: [qsTr("Unused"), qsTr("Sample"), qsTr("Standard")]
            currentIndex: -1
            topInset: 5
            bottomInset: 5
            Material.foreground: group.isStandard ? "white" : "black"
            // Transparent, so that the wells' colours show through the darkened strip.
            background: Rectangle {
                implicitWidth: 120
                implicitHeight: selector.Material.buttonHeight
                color: "black"
                // Dark enough under a standard's white text for it to read on the lightest
                // standard well.
                opacity: group.isStandard ? 0.55 : 0.1
            }
            // The list keeps dark text on its white popup, whatever the selector's text colour.
            delegate: MenuItem {
                width: ListView.view.width
                text: modelData
                Material.foreground: selector.currentIndex === index ? TEXT_COLORS.accent
                                                                     : "black"
                highlighted: selector.highlightedIndex === index
                hoverEnabled: selector.hoverEnabled
            }
            onActivated: function (index) { group.choose(index) }
        }

        WellTextField {
            id: nameField
            objectName: "groupName"
            Accessible.name: qsTr("Sample Name, %1").arg(group.groupName)
            Layout.fillWidth: true
            visible: group.isSample
            hint: qsTr("Insert Sample Name")
            placeholderTextColor: TEXT_COLORS.placeholder
            font.pointSize: 12
            font.bold: true
            horizontalAlignment: TextInput.AlignHCenter
            selectByMouse: true
            onEditingFinished: group.write(group.nameRole, [text, text, text, text])
            // A name longer than the field shows its beginning, not its end.
            onActiveFocusChanged: {
                if (!activeFocus)
                    ensureVisible(0)
            }
        }
    }
}
