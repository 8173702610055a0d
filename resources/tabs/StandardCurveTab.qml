import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

RowLayout {
    id: standardCurveTab

    property bool nextTabEnabled: true
    property bool previousTabEnabled: true

    signal updateData

    onUpdateData: chart.updateData()

    StandardCurve {
        id: chart
        objectName: "standardCurveChart"
        Layout.fillWidth: true
        Layout.fillHeight: true
        // The larger share: the chart's title needs the room, the formula does not.
        Layout.preferredWidth: 3
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 2

        Label {
            objectName: "formulaLabel"
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            lineHeight: 3
            text: ["Formula: ln(y) = a x ln(x) + b",
                   "a = " + plate_list.reference_curve_beta_1.toFixed(4),
                   "b = " + plate_list.reference_curve_beta_0.toFixed(4),
                   "ρ = " + plate_list.reference_curve_rho.toFixed(4)].join("\n")
        }
    }
}
