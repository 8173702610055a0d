import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

Item {
    id: data

    readonly property int wellColumns: 12
    readonly property int wellRows: 8
    property alias tabIndex: tabBar.currentIndex
    property bool horizontal_layout: false
    property bool vertical_layout: false
    property bool reverse_pipetting_direction: false
    // This item as the pages see it: inside a page, "data" names the page's own list of children.
    readonly property Item tabs: data
    property bool nextTabEnabled: stackLayout.currentPage ? stackLayout.currentPage.nextTabEnabled
                                                          : false
    property bool previousTabEnabled: stackLayout.currentPage
                                      ? stackLayout.currentPage.previousTabEnabled : false

    signal nextTab
    signal previousTab
    signal saveReport(url file_url)
    signal clearPlateLayout
    signal openPopup(string message)

    // The next open tab in the direction of step, round the end.
    function switchTab(step) {
        for (var i = 1; i < tabBar.count; ++i) {
            var index = (tabBar.currentIndex + step * i + tabBar.count) % tabBar.count
            if (tabBar.itemAt(index).enabled) {
                tabBar.currentIndex = index
                return
            }
        }
    }

    onNextTab: {
        if (tabBar.currentIndex < tabBar.count - 1)
            tabBar.currentIndex += 1
    }
    onPreviousTab: {
        if (tabBar.currentIndex > 0)
            tabBar.currentIndex -= 1
    }
    onSaveReport: function (file_url) {
        reportChart.load()
        if (!reportChart.item.saveReport(file_url))
            openPopup(qsTr("The standard curve could not be drawn. The PDF report was not saved."))
    }
    onClearPlateLayout: {
        if (plateLayoutPage.item)
            plateLayoutPage.item.clearPlateLayout()
    }

    // A page is made the first time its tab is shown and kept from then on: each page holds a
    // plate grid of many items, and making all of them before the first frame doubled the start.
    // A page waits for the stack's size, so its wells are laid out only once.
    component LazyPage: LazyLoader {
        property int index
        wanted: stackLayout.currentIndex === index && stackLayout.wellSize > 0
    }

    ColumnLayout {
        anchors.fill: parent

        TopBar {
            Layout.fillWidth: true
            onOpenPopup: function (message) { tabs.openPopup(message) }
            Material.elevation: 3
            background: ElevationShadow {}
            topPadding: 3
            bottomPadding: 3
        }

        Pane {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Material.elevation: 3
            background: ElevationShadow {}
            padding: 0

            ColumnLayout {
                anchors.fill: parent

                TabBar {
                    id: tabBar
                    objectName: "tabBar"
                    // The current tab's label is written in the accent: a shade that reads.
                    Material.accent: TEXT_COLORS.accent
                    Layout.fillWidth: true
                    // Never laid out narrower than its tabs: Qt 6.8's list of tabs, once laid
                    // out at no width, keeps its first two tabs left of its start.
                    Layout.minimumWidth: implicitWidth
                    Layout.topMargin: 3

                    TabButton {
                        text: qsTr("Start")
                    }
                    TabButton {
                        text: qsTr("Plate Layout")
                        enabled: plate_list.meta_data_validated
                    }
                    TabButton {
                        text: qsTr("OD Values")
                        enabled: plate_list.plate_layout_validated
                    }
                    TabButton {
                        text: qsTr("Standard Curve")
                        enabled: plate_list.values_validated
                    }
                    TabButton {
                        text: qsTr("Test Results")
                        enabled: plate_list.values_validated
                    }
                }

                StackLayout {
                    id: stackLayout
                    objectName: "stackLayout"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: tabBar.currentIndex

                    // Room for the plate plus one half-size header row and label column.
                    readonly property real wellSize: Math.min(width / (data.wellColumns + 1),
                                                              height / (data.wellRows + 1))
                    readonly property Item currentPage: currentIndex >= 0
                                                        && currentIndex < count
                                                        ? children[currentIndex].item : null

                    onCurrentIndexChanged: {
                        if (standardCurvePage.item)
                            standardCurvePage.item.updateData()
                        if (reportChart.item)
                            reportChart.item.updateData()
                    }

                    LazyPage {
                        index: 0
                        file: "tabs/TestTab.qml"
                        itemProperties: ({ wellSize: Qt.binding(() => stackLayout.wellSize) })
                    }
                    LazyPage {
                        id: plateLayoutPage
                        index: 1
                        file: "tabs/PlateLayoutTab.qml"
                        itemProperties: ({
                            wellSize: Qt.binding(() => stackLayout.wellSize),
                            horizontal_layout: Qt.binding(() => tabs.horizontal_layout),
                            vertical_layout: Qt.binding(() => tabs.vertical_layout),
                            reverse_pipetting_direction:
                                Qt.binding(() => tabs.reverse_pipetting_direction)
                        })
                    }
                    LazyPage {
                        index: 2
                        file: "tabs/ODValuesTab.qml"
                        itemProperties: ({ wellSize: Qt.binding(() => stackLayout.wellSize) })
                    }
                    LazyPage {
                        id: standardCurvePage
                        index: 3
                        file: "tabs/StandardCurveTab.qml"
                        onLoaded: item.updateData()
                    }
                    LazyPage {
                        index: 4
                        file: "tabs/TestResultsTab.qml"
                        itemProperties: ({ wellSize: Qt.binding(() => stackLayout.wellSize) })
                    }
                }
            }
        }
    }

    // Rendered into the PDF report at a fixed size, whatever the window's size. A report needs
    // validated values, so the chart is made then rather than before the first frame, and kept.
    LazyLoader {
        id: reportChart
        file: "tabs/StandardCurve.qml"
        itemProperties: ({ objectName: "reportChart", width: 500, height: 500, visible: false })
        wanted: plate_list.values_validated
        onLoaded: item.updateData()
    }
}
