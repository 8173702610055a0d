import QtQuick 2.15
import QtCharts 2.15
import QtQuick.Window 2.15

ChartView {
    id: chart

    title: "Standard Reference Curve - logarithmic"
    titleFont.pointSize: 16
    antialiasing: true

    readonly property alias xAxis: axisX
    readonly property alias yAxis: axisY

    // Refills both series from the back end; they do not follow later changes by themselves.
    function updateData() {
        var x = [plate_list.reference_curve_p1_x, plate_list.reference_curve_p2_x,
                 plate_list.reference_curve_p3_x, plate_list.reference_line_p1_x,
                 plate_list.reference_line_p2_x]
        var y = [plate_list.reference_curve_p1_y, plate_list.reference_curve_p2_y,
                 plate_list.reference_curve_p3_y, plate_list.reference_line_p1_y,
                 plate_list.reference_line_p2_y]
        fitAxis(axisX, x)
        fitAxis(axisY, y)
        valuesSeries.clear()
        for (var i = 0; i < 3; ++i)
            valuesSeries.append(x[i], y[i])
        curveSeries.clear()
        curveSeries.append(x[3], y[3])
        curveSeries.append(x[4], y[4])
    }

    // At least -2 to 2, widened to the next whole number that takes in every point and both ends
    // of the line: a point outside the axes would not be drawn. The workbook's chart follows the
    // same rule (report/chart_axes.h).
    function fitAxis(axis, values) {
        var min = -2
        var max = 2
        for (var i = 0; i < values.length; ++i) {
            if (!isFinite(values[i]))
                continue
            min = Math.min(min, Math.floor(values[i]))
            max = Math.max(max, Math.ceil(values[i]))
        }
        axis.min = min
        axis.max = max
        // A tick at every whole number: other steps would show rounded labels such as 0.8.
        axis.tickCount = max - min + 1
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
