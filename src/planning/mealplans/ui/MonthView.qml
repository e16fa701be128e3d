import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.MealPlans

// The month: heading with navigation, weekday names from the week's first day and the grid
// of days. The grid scrolls when the window is too short for its rows.
Item {
    id: root
    required property MealPlanController plan
    property bool hoverActions: true
    signal openDay(string date)
    signal addMeal(string date)

    CalendarHeader {
        id: header
        width: parent.width
        title: root.plan.monthTitle
        previousLabel: qsTr("Previous month")
        nextLabel: qsTr("Next month")
        onPrevious: root.plan.previousMonth()
        onNext: root.plan.nextMonth()
        onToday: root.plan.goToday()
    }

    Row {
        id: weekdays
        anchors.top: header.bottom
        anchors.topMargin: 12
        width: 7 * flick.cellWidth + 1
        Repeater {
            model: MealCalendar.weekdayNames
            Text {
                required property string modelData
                width: flick.cellWidth
                height: 28
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.Medium
            }
        }
    }

    Flickable {
        id: flick
        anchors.top: weekdays.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: frame.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThinScrollBar {}

        readonly property int rows: Math.max(1, Math.ceil(root.plan.monthDays.count / 7))
        // Whole pixels, so every grid line is drawn alike; a gutter for the scroll bar.
        readonly property int cellWidth: Math.floor((width - 8 - 1) / 7)
        // Room for the day number, five chips and the "+{n} more" badge.
        readonly property int cellHeight: Math.max(Math.floor((height - 1) / rows), 164)

        Rectangle {
            id: frame
            width: 7 * flick.cellWidth + 1
            height: flick.rows * flick.cellHeight + 1
            radius: Theme.radius
            color: Theme.border
            clip: true
            Grid {
                objectName: "monthGrid"
                x: 1
                y: 1
                columns: 7
                spacing: 1
                Repeater {
                    model: root.plan.monthDays
                    DayCell {
                        width: flick.cellWidth - 1
                        height: flick.cellHeight - 1
                        hoverActions: root.hoverActions
                        onOpenDay: date => root.openDay(date)
                        onAddMeal: date => root.addMeal(date)
                        onRemoveMeal: id => root.plan.removeMeal(id)
                    }
                }
            }
        }
    }
}
