import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Runs the whole validation; usable while its step is not validated, and its icon says which.
Button {
    property bool validated

    Layout.alignment: Qt.AlignHCenter
    highlighted: true
    icon.source: validated ? "qrc:/bootstrap-icons-1.2.2/check2-square.svg"
                           : "qrc:/bootstrap-icons-1.2.2/question-square.svg"
    enabled: !validated
    onClicked: plate_list.validate()
}
