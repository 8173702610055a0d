import QtQuick 2.15

// A Text styled as the style's Label: a grid shows hundreds of these lines, and a Label resolves
// the style's font and palette for each. Plain bindings rather than states for the same reason.
Text {
    property bool vertical: false

    // The light theme's text colour, whatever the theme: the lines lie on the well's white
    // circle. A constant also spares each of a grid's 288 lines the style's attached object.
    color: "#DD000000"
    elide: Text.ElideRight
    // An empty text is laid out at once only with a fixed size; two of a well's three lines are
    // mostly empty.
    fontSizeMode: text.length > 0 ? Text.Fit : Text.FixedSize
    minimumPixelSize: 1
    width: parent.width - (vertical ? 4 : 0)
    // The lines keep their places whatever the toolkit measures for the font: Qt 6 takes other
    // metrics of it than Qt 5, whose height this is.
    height: 17
    // The Label's size in the style's dense variant.
    font.pixelSize: 13
    font.family: "Calibri Light"
    horizontalAlignment: vertical ? Text.AlignRight : Text.AlignHCenter
}
