import QtQuick
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.MealPlans

// A month calendar for picking one day: weeks from the language's first day, neighbouring
// months' days shown dimmed. Clicking the picked day again clears the choice (`picked` becomes "").
Column {
    id: root
    property string picked
    property int year: MealCalendar.yearOf(MealCalendar.today())
    property int month: MealCalendar.monthOf(MealCalendar.today())
    readonly property var days: MealCalendar.monthGrid(year, month)
    spacing: 6

    function showMonthOf(date: string) {
        if (date === "")
            return
        year = MealCalendar.yearOf(date)
        month = MealCalendar.monthOf(date)
    }
    function step(delta: int) {
        let m = month + delta
        let y = year
        if (m < 1) { m = 12; y -= 1 }
        if (m > 12) { m = 1; y += 1 }
        year = y
        month = m
    }

    RowLayout {
        width: parent.width
        AppButton {
            objectName: "calendarPrevious"
            variant: "ghost"
            iconName: "chevron-left"
            label: qsTr("Previous month")
            onClicked: root.step(-1)
        }
        Text {
            objectName: "calendarMonth"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: MealCalendar.monthTitle(root.year, root.month)
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            font.weight: Font.DemiBold
            color: Theme.foreground
        }
        AppButton {
            objectName: "calendarNext"
            variant: "ghost"
            iconName: "chevron-right"
            label: qsTr("Next month")
            onClicked: root.step(1)
        }
    }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 7
        spacing: 2
        Repeater {
            model: MealCalendar.weekdayNames
            Text {
                required property string modelData
                width: 38
                height: 24
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: modelData.substring(0, 2)
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
            }
        }
        Repeater {
            model: root.days
            Rectangle {
                id: cell
                required property var modelData
                readonly property bool chosen: modelData.date === root.picked
                objectName: "pickDay-" + modelData.date
                width: 38
                height: 34
                radius: Theme.radius - 4
                color: chosen ? Theme.primary : (area.containsMouse ? Theme.muted : "transparent")
                border.width: modelData.isToday && !chosen ? 1 : 0
                border.color: Theme.accent
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: MealCalendar.longDayText(modelData.date)
                Accessible.checked: chosen
                Keys.onReturnPressed: root.toggle(modelData.date)
                Keys.onSpacePressed: root.toggle(modelData.date)
                Text {
                    anchors.centerIn: parent
                    text: cell.modelData.day
                    color: cell.chosen ? Theme.primaryForeground : (cell.modelData.inMonth ? Theme.foreground : Theme.mutedForeground)
                    opacity: cell.modelData.inMonth || cell.chosen ? 1 : 0.6
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    font.weight: cell.modelData.isToday ? Font.Bold : Font.Normal
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -2
                    radius: parent.radius + 2
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.primary
                    visible: cell.activeFocus
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: root.toggle(cell.modelData.date)
                }
            }
        }
    }

    function toggle(date: string) {
        picked = picked === date ? "" : date
    }
}
