import QtQuick 2.15

// Every well coloured by the result of the sample it belongs to and marked with its symbol; wells
// whose OD value was typed or pasted by hand are marked too.
Item {
    id: testResultsItem

    property real wellSize
    property bool nextTabEnabled: false
    property bool previousTabEnabled: true

    PlateGrid {
        anchors.centerIn: parent
        wellSize: testResultsItem.wellSize
        overlay: Item {
            ResultMarks {
                anchors.fill: parent
                wellSize: testResultsItem.wellSize
            }
            HandEntryMarkers {
                anchors.fill: parent
                wellSize: testResultsItem.wellSize
            }
        }
        wellName: "resultWell"
        colorByResult: true
    }
}
