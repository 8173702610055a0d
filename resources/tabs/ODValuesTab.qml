import QtQuick 2.15
import QtQuick.Controls 2.15
import Plate 1.0
import "WellIds.js" as WellIds
import "OdText.js" as OdText

// OD values typed into the wells. A field writes only when its text is acceptable; text that is
// not is refused when the edit ends, and the field shows the value in use again. Wells whose
// value was typed or pasted by hand are marked.
Item {
    id: odValuesItem

    property real wellSize
    property bool nextTabEnabled: plate_list.values_validated
    property bool previousTabEnabled: true

    PlateGrid {
        id: grid
        anchors.centerIn: parent
        wellSize: odValuesItem.wellSize
        overlay: HandEntryMarkers {
            wellSize: odValuesItem.wellSize
        }
        wellDelegate: Item {
            id: cell

            readonly property string wellId: WellIds.identifier(index, plate_list.columns)
            readonly property Item focusTarget: odField

            width: odValuesItem.wellSize
            height: odValuesItem.wellSize
            // An edited field may be wider than its well: it lies over its neighbours.
            z: odField.activeFocus ? 1 : 0

            Well {
                anchors.fill: parent
                well_color: model.wellColor
            }

            WellTextField {
                id: odField

                readonly property string wholeText: OdText.whole(model.wellODValue)
                readonly property string shownText: OdText.shown(model.wellODValue)
                // While not edited, a long value shows shortened in a label over the field.
                readonly property bool shortened: !activeFocus && shownText !== wholeText
                readonly property real baseSize: 14
                readonly property real minimumSize: 9
                readonly property real sidePadding: leftPadding + rightPadding
                // Half the well, as laid out; wider when the value needs it, up to the well's
                // white circle, or further while it is edited.
                readonly property real room: activeFocus ? Math.max(cell.width * 0.85,
                                                                    Math.min(cell.width * 3,
                                                                             fullSize.advanceWidth
                                                                             + sidePadding))
                                                         : cell.width * 0.85
                property bool edited: false

                objectName: "odField" + index
                // The well and its role; the field's text is the OD.
                Accessible.name: grid.describe(index, model.wellName, model.wellType, "", "")
                                 + qsTr(", OD")
                // One stop of the Tab chain, at the well the arrow keys left the plate on. A
                // field keeps it while it has the focus: Qt refuses to take it away then, and
                // Qt 6 moves the current well before the field has lost the focus.
                activeFocusOnTab: index === grid.currentIndex || activeFocus
                anchors.centerIn: parent
                width: Math.max(cell.width / 2, Math.min(room, fullSize.advanceWidth + sidePadding))
                // Shrinks with the room it has, but never below a readable size.
                font.pixelSize: Math.max(minimumSize,
                                         Math.min(baseSize,
                                                  Math.floor(baseSize * (width - sidePadding)
                                                             / Math.max(1, fullSize.advanceWidth))))
                hint: "OD"
                placeholderTextColor: TEXT_COLORS.error
                horizontalAlignment: TextInput.AlignHCenter
                selectByMouse: true
                text: wholeText
                validator: OdValueValidator {
                    bottom: 0.0
                    top: 10.0
                }
                color: shortened ? "transparent" : acceptableInput ? "black" : TEXT_COLORS.error
                onTextEdited: edited = true
                onEditingFinished: {
                    if (!edited)
                        return
                    edited = false
                    model.wellODValue = text
                }
                Keys.onReturnPressed: function (event) {
                    event.accepted = refuseUnacceptable()
                }
                Keys.onEnterPressed: function (event) {
                    event.accepted = refuseUnacceptable()
                }
                onActiveFocusChanged: {
                    if (activeFocus)
                        grid.currentIndex = index
                    else
                        refuseUnacceptable()
                }

                // Puts the value in use back and says so, at the field. False when the text
                // was acceptable.
                function refuseUnacceptable() {
                    if (acceptableInput)
                        return false
                    var typed = text
                    edited = false
                    text = Qt.binding(function () { return odField.wholeText })
                    odValuesItem.tell(odField, odValuesItem.refusal(cell.wellId, typed, wholeText))
                    return true
                }

                TextMetrics {
                    id: fullSize
                    font.family: odField.font.family
                    font.pixelSize: odField.baseSize
                    text: odField.shortened ? odField.shownText : odField.text
                }

                Label {
                    objectName: "odShown"
                    anchors.fill: parent
                    anchors.leftMargin: parent.leftPadding
                    anchors.rightMargin: parent.rightPadding
                    anchors.topMargin: parent.topPadding
                    anchors.bottomMargin: parent.bottomPadding
                    visible: odField.shortened
                    text: odField.shownText
                    font: odField.font
                    color: "black"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // Where the user is looking: at the field whose entry was refused.
    ToolTip {
        id: refusalTip
        objectName: "refusalTip"
        timeout: 6000
    }

    function tell(field, message) {
        refusalTip.parent = field
        refusalTip.text = message
        refusalTip.open()
    }

    function refusal(wellId, typed, kept) {
        var what = typed === "" ? qsTr("an empty field is not an OD")
                                : typed + qsTr(" is not an OD between 0 and 10")
        var hint = typed.indexOf(",") >= 0 ? qsTr(" (use a decimal point)") : ""
        return wellId + ": " + what + hint + qsTr("; the value ") + kept + qsTr(" was kept.")
    }
}
