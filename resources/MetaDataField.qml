import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A meta data entry of the Start panel: any text of at least one character is acceptable.
TextField {
    Layout.fillWidth: true
    horizontalAlignment: TextInput.AlignRight
    selectByMouse: true
    validator: RegularExpressionValidator {
        regularExpression: /.+/
    }
    // The red label says it to the eye; this says it to a screen reader.
    Accessible.description: acceptableInput ? "" : qsTr("Required, not filled in")
}
