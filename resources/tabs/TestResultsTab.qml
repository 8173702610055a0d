import QtQuick 2.15
import "OdText.js" as OdText

// Every well coloured by the result of the sample it belongs to; wells whose OD value was typed or
// pasted by hand are marked.
Item {
    id: testResultsItem

    property real wellSize
    property bool nextTabEnabled: false
    property bool previousTabEnabled: true

    PlateGrid {
        anchors.centerIn: parent
        wellSize: testResultsItem.wellSize
        overlay: HandEntryMarkers {
            wellSize: testResultsItem.wellSize
        }
        wellDelegate: Well {
            objectName: "resultWell" + index
            width: testResultsItem.wellSize
            height: testResultsItem.wellSize
            well_color: model.wellTestResultColor
            well_name: model.wellType
            test_name: model.wellName
            od_value: OdText.shown(model.wellODValue)
        }
    }
}
