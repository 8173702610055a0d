import QtQuick 2.15

// Each evaluated well's result as a symbol at the left edge of its cell, between the white circle
// and the cell's corner and above the role line, where no text of the cell lies, so that no result
// is told by colour alone: "+" Positive, "−" Negative, "?" Indeterminate.
// An overlay of the plate grid, as the legend of the test results panel explains.
Item {
    id: marks

    property real wellSize

    Repeater {
        model: plate_model

        Text {
            readonly property string result: model.wellTestResult

            objectName: "resultMark" + index
            x: (index % plate_list.columns) * marks.wellSize + 1
            y: Math.floor(index / plate_list.columns) * marks.wellSize + marks.wellSize * 0.64
            text: result === "Positive" ? "+" : result === "Negative" ? "−"
                  : result === "Indeterminate" ? "?" : ""
            // White reads on the green fill, black on the red and the yellow.
            color: result === "Negative" ? "white" : "black"
            font.bold: true
            font.pixelSize: Math.max(8, Math.round(marks.wellSize * 0.15))
        }
    }
}
