import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Actions of the test results tab: the legend of the result colours, the PDF report and the
// spreadsheet export. Both outputs announce themselves with a waiting popup first.
ColumnLayout {
    id: testResultsPanel

    signal saveReport(url file_url)
    signal openPopup(string message)

    // What accepting the save dialog does: the window renders the hidden chart and saves.
    function saveReportTo(fileUrl) {
        saveReport(fileUrl)
    }

    Item {
        Layout.fillHeight: true
    }

    Label {
        Layout.leftMargin: 5
        text: qsTr("Test Results:")
        font.bold: true
    }

    // A result's colour and the symbol its wells carry on the plate, so that no result is told by
    // colour alone.
    component LegendKey: Row {
        property color colour
        property string symbol

        spacing: 5

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            color: parent.colour
        }
        Label {
            width: 10
            text: parent.symbol
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }

    GridLayout {
        columns: 2
        Layout.leftMargin: 25
        Layout.rightMargin: 5
        Layout.topMargin: 5
        Layout.bottomMargin: 50

        LegendKey {
            colour: plate_list.test_result_color_indeterminate
            symbol: "?"
        }
        Label {
            text: qsTr("Indeterminate")
        }
        LegendKey {
            colour: plate_list.test_result_color_negative
            symbol: "−"
        }
        Label {
            text: qsTr("Negative")
        }
        LegendKey {
            colour: plate_list.test_result_color_positive
            symbol: "+"
        }
        Label {
            text: qsTr("Positive")
        }
    }

    Button {
        objectName: "savePdfButton"
        Layout.fillWidth: true
        text: qsTr("Save PDF Report")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/download.svg"
        onClicked: {
            testResultsPanel.openPopup(qsTr("Generating PDF report..."))
            pdfTimer.start()
        }
    }

    Button {
        objectName: "exportExcelButton"
        Layout.fillWidth: true
        text: qsTr("Export as Excel")
        highlighted: true
        icon.source: "qrc:/bootstrap-icons-1.2.2/table.svg"
        onClicked: {
            testResultsPanel.openPopup(qsTr("Generating Excel export..."))
            excelTimer.start()
        }
    }

    Item {
        Layout.fillHeight: true
    }

    // The waiting popup is drawn before the dialog or the export blocks the user interface.
    Timer {
        id: pdfTimer
        interval: 500
        repeat: false
        onTriggered: pdfDialog.openInLastFolder()
    }

    Timer {
        id: excelTimer
        interval: 500
        repeat: false
        onTriggered: plate_list.export_excel()
    }

    FileChooser {
        id: pdfDialog
        objectName: "pdfDialog"
        title: qsTr("Please choose path to save the PDF report.")
        selectExisting: false
        defaultSuffix: "pdf"
        nameFilters: [qsTr("PDF files (*.pdf)")]
        onChosen: function (file) { testResultsPanel.saveReportTo(file) }
    }
}
