import QtQuick 2.15
import "OdText.js" as OdText

Item {
    property real wellSize
    property bool nextTabEnabled: plate_list.meta_data_validated
    property bool previousTabEnabled: false

    PlateGrid {
        anchors.centerIn: parent
        wellSize: parent.wellSize
        wellDelegate: Well {
            objectName: "startWell" + index
            width: wellSize
            height: wellSize
            well_color: model.wellColor
            well_name: model.wellType
            test_name: model.wellName
            od_value: OdText.shown(model.wellODValue)
        }
    }
}
