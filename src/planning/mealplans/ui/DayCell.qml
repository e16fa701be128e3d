import QtQuick
import QtQuick.Controls
import Pantrel.Ui

// A day of the month grid: its number (today's filled, the cell ringed), up to five meal
// chips and "+{n} more"; on hover in wide windows an "Add meal" button. A click, or Enter
// when focused, opens the day.
Rectangle {
    id: root
    required property int index
    required property string date
    required property int day
    required property bool inMonth
    required property bool isToday
    required property var shownMeals
    required property int moreCount
    property bool hoverActions: true
    signal openDay(string date)
    signal addMeal(string date)
    signal removeMeal(string id)

    color: root.inMonth ? Theme.card : Theme.background
    clip: true
    border.width: root.isToday ? 2 : 0
    border.color: Theme.primary
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.date
    Keys.onReturnPressed: root.openDay(root.date)
    Keys.onEnterPressed: root.openDay(root.date)

    HoverHandler { id: hover }
    MouseArea {
        anchors.fill: parent
        onClicked: { root.forceActiveFocus(); root.openDay(root.date) }
    }
    // Focus ring.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
        visible: root.activeFocus && !root.isToday
    }

    Item {
        anchors.fill: parent
        anchors.margins: 6
        opacity: root.inMonth ? 1 : 0.45

        Rectangle {
            id: dayNumber
            width: 24
            height: 24
            radius: 12
            color: root.isToday ? Theme.primary : "transparent"
            Text {
                anchors.centerIn: parent
                text: root.day
                color: root.isToday ? Theme.primaryForeground : (root.inMonth ? Theme.foreground : Theme.mutedForeground)
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: root.isToday ? Font.Bold : Font.Medium
            }
        }
        // Made only while hovered: a month has up to 42 cells.
        Loader {
            active: root.hoverActions && hover.hovered
            anchors.right: parent.right
            anchors.top: parent.top
            sourceComponent: AppButton {
                objectName: "addMealButton"
                width: 24
                height: 24
                variant: "ghost"
                iconName: "plus"
                iconSize: 14
                label: qsTr("Add meal")
                onClicked: root.addMeal(root.date)
            }
        }
        Column {
            anchors.top: dayNumber.bottom
            anchors.topMargin: 4
            width: parent.width
            spacing: 2
            // Five fixed slots, so a new month or new meals only rebind them.
            Repeater {
                model: 5
                MealChip {
                    required property int index
                    meal: index < root.shownMeals.length ? root.shownMeals[index] : null
                    width: parent.width
                    hoverActions: root.hoverActions
                    onRemoveRequested: id => root.removeMeal(id)
                }
            }
            Rectangle {
                objectName: "moreBadge"
                visible: root.moreCount > 0
                width: moreText.implicitWidth + 12
                height: 18
                radius: 9
                color: Theme.secondary
                Accessible.role: Accessible.Button
                Accessible.name: moreText.text
                Text {
                    id: moreText
                    anchors.centerIn: parent
                    text: qsTr("+%1 more").arg(root.moreCount)
                    color: Theme.foreground
                    font.family: Theme.sans
                    font.pixelSize: 11
                    font.weight: Font.Medium
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.openDay(root.date)
                }
            }
        }
    }
}
