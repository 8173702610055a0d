import QtQuick 2.15
import QtQuick.Controls.Material 2.15

// A Text styled as the style's Label: a grid shows hundreds of these lines, and a Label resolves
// the style's font and palette for each. Plain bindings rather than states for the same reason.
Text {
    property bool vertical: false

    color: Material.foreground
    elide: Text.ElideRight
    // An empty text is laid out at once only with a fixed size; two of a well's three lines are
    // mostly empty.
    fontSizeMode: text.length > 0 ? Text.Fit : Text.FixedSize
    minimumPixelSize: 1
    width: parent.width - (vertical ? 4 : 0)
    // The Label's size in the style's dense variant.
    font.pixelSize: 13
    font.family: "Calibri Light"
    horizontalAlignment: vertical ? Text.AlignRight : Text.AlignHCenter
}
