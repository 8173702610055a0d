import QtQuick 2.15
import QtCharts 2.15
import QtQuick.Window 2.15

ChartView {
    id: chart

    title: "Standard Reference Curve - logarithmic"
    titleFont.pointSize: 16
    antialiasing: true

    // Refills both series from the back end; they do not follow later changes by themselves.
    function updateData() {
        valuesSeries.clear()
        valuesSeries.append(plate_list.reference_curve_p1_x, plate_list.reference_curve_p1_y)
        valuesSeries.append(plate_list.reference_curve_p2_x, plate_list.reference_curve_p2_y)
        valuesSeries.append(plate_list.reference_curve_p3_x, plate_list.reference_curve_p3_y)
        curveSeries.clear()
        curveSeries.append(plate_list.reference_line_p1_x, plate_list.reference_line_p1_y)
        curveSeries.append(plate_list.reference_line_p2_x, plate_list.reference_line_p2_y)
    }

    // False when the chart cannot be drawn (no window shown): then no report would ever come.
    function saveReport(file_url) {
        if (!chart.Window.window || !chart.Window.window.visible)
            return false
        chart.update()
        return chart.grabToImage(function (result) {
            plate_list.save_pdf_report(file_url, result.image)
        })
    }

    ValueAxis {
        id: axisX
        min: -2
        max: 2
        titleText: "Ln(IU/ml)"
    }

    ValueAxis {
        id: axisY
        min: -2
        max: 2
        titleText: "Ln(mean OD)"
    }

    LineSeries {
        id: curveSeries
        name: "Standard Curve"
        color: "blue"
        width: 2
        axisX: axisX
        axisY: axisY
    }

    ScatterSeries {
        id: valuesSeries
        name: "Values"
        color: "red"
        markerSize: 15
        axisX: axisX
        axisY: axisY
    }
}
