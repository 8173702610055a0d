import QtQuick 2.15
import QtQuick.Controls 2.15
import Plate 1.0

// OD values typed into the wells. A field writes only when its text is acceptable, so a value
// outside 0 to 10 stays red in the field and never reaches the plate.
Item {
    id: odValuesItem

    property real wellSize
    property bool nextTabEnabled: plate_list.values_validated
    property bool previousTabEnabled: true

    PlateGrid {
        anchors.centerIn: parent
        wellSize: odValuesItem.wellSize
        wellDelegate: Item {
            width: odValuesItem.wellSize
            height: odValuesItem.wellSize

            Well {
                anchors.fill: parent
                well_color: model.wellColor
            }

            WellTextField {
                id: odField
                objectName: "odField" + index
                anchors.centerIn: parent
                width: parent.width / 2
                // Half a cell is narrow: a long value shrinks instead of scrolling its first
                // digits out of sight.
                font.pixelSize: Math.max(6, Math.min(fullSize.font.pixelSize,
                                                     fullSize.font.pixelSize * textWidth
                                                     / fullSize.advanceWidth))
                hint: "OD"
                placeholderTextColor: "red"
                horizontalAlignment: TextInput.AlignHCenter
                selectByMouse: true
                text: model.wellODValue
                validator: OdValueValidator {
                    bottom: 0.0
                    top: 10.0
                }
                color: acceptableInput ? "black" : "red"
                onEditingFinished: model.wellODValue = text

                readonly property real textWidth: width - leftPadding - rightPadding

                TextMetrics {
                    id: fullSize
                    font.family: odField.font.family
                    font.pixelSize: 14
                    text: odField.text
                }
            }
        }
    }
}
