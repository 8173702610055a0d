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
        Accessible.role: Accessible.Chart
        Accessible.name: qsTr("Standard Reference Curve")
        // The curve in words, as the formula beside it shows it.
        Accessible.description: formula.text.split("\n").join(", ")
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 2

        Label {
            id: formula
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
