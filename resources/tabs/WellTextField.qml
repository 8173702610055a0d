import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// A text field over a well, drawn as Qt 5.15's Material style draws one: an underline, no room at
// the sides, the hint inside the empty field. Qt 6.5's style draws a box with wide sides and
// floats its placeholder over the box's top edge, for which a well has no room.
TextField {
    id: field

    // The placeholder, shown where Qt 5.15's style shows it, in placeholderTextColor.
    property string hint

    topPadding: 8
    bottomPadding: 16
    leftPadding: 0
    rightPadding: 0

    Text {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: !field.length && !field.preeditText
                 && (!field.activeFocus || field.horizontalAlignment !== TextInput.AlignHCenter)
        text: field.hint
        font: field.font
        color: field.placeholderTextColor
        horizontalAlignment: field.horizontalAlignment
        verticalAlignment: field.verticalAlignment
        elide: Text.ElideRight
    }

    // The line inside an item that the field may size: Qt 6.8 also sizes a background whose
    // height is bound.
    background: Item {
        implicitWidth: 120

        Rectangle {
            y: field.height - height - field.bottomPadding + 8
            width: parent.width
            height: field.activeFocus || field.hovered ? 2 : 1
            color: field.activeFocus ? field.Material.accentColor
                                     : field.hovered ? field.Material.primaryTextColor
                                                     : field.Material.hintTextColor
        }
    }
}
